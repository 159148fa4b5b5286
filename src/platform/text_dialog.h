#pragma once

#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/input.h"

namespace suns {

struct TextQuestion {
    std::string title;
    std::string confirm;  ///< The labels of the two buttons.
    std::string cancel;
    std::string suggestion;  ///< What the field holds at first.
};

/// The kinds of answer.
inline constexpr std::string_view text_confirmed = "INPUTTEXT";
inline constexpr std::string_view text_cancelled = "CANCEL";

struct TextAnswer {
    std::string_view kind;
    std::string data;
};

/// Asks for a line of text in a box over the game. Enter confirms and Escape cancels.
class TextDialog {
public:
    /// Does nothing while a question is already up.
    void open(TextQuestion question);

    bool is_open() const { return question_.has_value(); }

    /// What has been typed into the field so far.
    const std::string& typing() const { return field_.text(); }

    /// Takes this frame's clicks and keys out of `input` while the dialog is up, and gives the answer once there is
    /// one.
    std::optional<TextAnswer> update(Input& input, const Camera& camera);

    void draw(Canvas& canvas, const Typeface& typeface, const Camera& camera) const;

private:
    std::optional<TextAnswer> answer_to(const Input& input, const Camera& camera);

    std::optional<TextQuestion> question_;
    TypedText field_;
    std::optional<Vec2> pressed_at_;  ///< Of a press made while the dialog was up.
    bool owns_pointer_ = false;       ///< Stays set after the dialog has closed, until the pointer is up.
    int frames_up_ = 0;
};

}  // namespace suns
