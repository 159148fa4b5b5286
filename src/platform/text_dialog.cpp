/*
 * Asks the player for a line of text in a modal panel. While a question is open, update feeds the
 * frame's typing to the field, looks for an answer and then blanks the input, so it has to run
 * before other code reads that input. Hit tests and drawing both build their Layout from the
 * camera, which keeps the buttons where they are seen as long as both get the same one.
 */
#include "platform/text_dialog.h"

#include "platform/text.h"

namespace suns {
namespace {

constexpr Color panel_color{17, 22, 36};
constexpr Color field_color{6, 8, 14};
constexpr Color button_color{44, 54, 78};
constexpr Color accent{255, 196, 92};
constexpr Color confirm_color{150, 96, 16};
constexpr double margin = 24;
constexpr int frames_per_blink = 30;

struct Layout {
    Rect panel;
    Rect field;
    Rect cancel;
    Rect confirm;

    explicit Layout(const Camera& camera) {
        const Vec2 centre = camera.corner + camera.size / 2;
        // The panel is 720 wide or, on a narrow camera, the camera's width less one margin: 600
        // gives 576. Its height is always 244, and the offsets below count on that.
        const Vec2 half{std::min(camera.size.x - margin, 720.0) / 2, 122};
        panel = Rect::between(centre - half, centre + half);
        const Rect inner = panel.grown(-margin);
        field = {inner.left, inner.top + 52, inner.right, inner.top + 108};
        cancel = {inner.left, inner.bottom - 60, centre.x - margin / 2, inner.bottom};
        confirm = {centre.x + margin / 2, inner.bottom - 60, inner.right, inner.bottom};
    }
};

void draw_button(Canvas& canvas, const Rect& area, std::string_view label, Color color) {
    canvas.box(area, {color});
    canvas.box_outline(area, {colors::white, 0.3});
    canvas.text(area.centre(), label, {.align = Align::centre, .valign = VAlign::middle});
}

/// A text too long for the field shows its end, where the typing goes on.
void draw_field(Canvas& canvas, const Typeface& typeface, const Rect& area, std::string_view text, bool shows_caret) {
    constexpr double padding = 14;
    double width = typeface.width(text, {});
    while (!text.empty() && width > area.width() - 2 * padding) {
        // Whole characters leave from the front, and their advance is subtracted instead of
        // measuring the rest again.
        width -= typeface.advance(take_character(text)) * Font{}.size;
    }
    canvas.box(area, {field_color});
    canvas.box_outline(area, {accent, 0.6});
    const Vec2 start{area.left + padding, area.centre().y};
    canvas.text(start, text, {.valign = VAlign::middle});
    if (shows_caret) canvas.line(start + Vec2{width + 2, -14}, start + Vec2{width + 2, 14}, 2, {accent});
}

}  // namespace

void TextDialog::open(TextQuestion question) {
    // A question already on screen stays, and the new one is dropped.
    if (is_open()) return;
    // The suggestion has to be read before the question is moved from.
    field_.set(question.suggestion);
    question_ = std::move(question);
    // Forgetting the old press means that a button held since before the dialog opened cannot
    // click on release.
    pressed_at_.reset();
    frames_up_ = 0;
}

std::optional<TextAnswer> TextDialog::update(Input& input, const Camera& camera) {
    if (!is_open()) {
        if (owns_pointer_) {
            owns_pointer_ = input.pointer.held;
            // If the dialog closed while the pointer was down, the rest of that hold is hidden
            // from the game. The frame of the release is blanked too, although ownership ends in
            // it.
            input.pointer = {.at = input.pointer.at};
        }
        return std::nullopt;
    }
    ++frames_up_;
    field_.type(input.typed);
    std::optional<TextAnswer> answer = answer_to(input, camera);
    if (answer) question_.reset();
    // This must be read before the next line wipes the pointer's state.
    owns_pointer_ = input.pointer.held;
    // Only the pointer's position and a wish to quit get through to the code that follows.
    input = {.pointer = {.at = input.pointer.at}, .quit = input.quit};
    return answer;
}

std::optional<TextAnswer> TextDialog::answer_to(const Input& input, const Camera& camera) {
    const Touch& pointer = input.pointer;
    if (pointer.pressed) pressed_at_ = pointer.at;
    const auto is_clicked = [&](const Rect& button) {
        // A click needs press and release on the same button, so sliding off before letting go
        // calls it off.
        return pointer.released && pressed_at_ && button.contains(*pressed_at_) && button.contains(pointer.at);
    };
    const Layout layout(camera);
    // Confirming is tested first and wins if both answers arrive in one frame. The field already
    // holds this frame's typing.
    if (input.pressed.has(Key::enter) || is_clicked(layout.confirm)) return TextAnswer{text_confirmed, field_.text()};
    if (input.pressed.has(Key::escape) || is_clicked(layout.cancel)) return TextAnswer{text_cancelled};
    return std::nullopt;
}

void TextDialog::draw(Canvas& canvas, const Typeface& typeface, const Camera& camera) const {
    if (!question_) return;
    const Layout layout(camera);
    canvas.box(Rect::between(camera.corner, camera.corner + camera.size), {colors::black, 0.55});
    canvas.box(layout.panel, {panel_color});
    canvas.box_outline(layout.panel, {colors::white, 0.35});
    canvas.text({layout.field.left, layout.panel.top + margin}, question_->title, {.color = accent});
    // The caret shows for frames 0 to 29, hides for 30 to 59, and so on.
    draw_field(canvas, typeface, layout.field, field_.text(), frames_up_ / frames_per_blink % 2 == 0);
    draw_button(canvas, layout.cancel, question_->cancel, button_color);
    draw_button(canvas, layout.confirm, question_->confirm, confirm_color);
}

}  // namespace suns
