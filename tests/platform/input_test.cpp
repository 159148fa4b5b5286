/*
 * Checks how raw window events become the input of single frames, and how the text dialog, typed
 * text and line wrapping handle it. A scripted window supplies the events, the reader deals them
 * out frame by frame, and the dialog then gets each frame before the test sees it. The fixture
 * collects the dialog's answers, so a test can look at both what was answered and what was left
 * for the game.
 */
#include <gmock/gmock.h>

#include "platform/text_dialog.h"
#include "support/doubles.h"

namespace suns {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class Inputs : public testing::Test {
protected:
    /// What the game gets to see of the next frame.
    Input next_frame() {
        Input input = reader.next_frame(window, camera);
        // The dialog may change the input, so it has to run before the input is returned. Answers
        // are kept as "kind:text".
        if (auto given = dialog.update(input, camera)) answers.push_back(std::string(given->kind) + ":" + given->data);
        return input;
    }

    /// The pointer of each frame until the events are used up, as "x pressed held released".
    std::vector<std::string> pointer_frames(int count) {
        std::vector<std::string> frames;
        while (count-- > 0) {
            const Touch pointer = next_frame().pointer;
            frames.push_back(std::to_string(static_cast<int>(pointer.at.x)) + (pointer.pressed ? " pressed" : "") +
                             (pointer.held ? " held" : "") + (pointer.released ? " released" : ""));
        }
        return frames;
    }

    ScriptedWindow window;
    Camera camera;
    InputReader reader;
    TextDialog dialog;
    std::vector<std::string> answers;
};

// A frame shows at most one step of the pointer, so that no press or release is lost. The sixth
// frame has no event left and only repeats the position.
TEST_F(Inputs, ADragAndAClickWithinOneFrameAreDealtOutOverFive) {
    window.events = {{Kind::pointer_pressed, {10, 0}},
                     {Kind::pointer_moved, {30, 0}},
                     {Kind::pointer_released, {30, 0}},
                     {Kind::pointer_pressed, {50, 0}},
                     {Kind::pointer_released, {50, 0}}};
    EXPECT_THAT(pointer_frames(6),
                ElementsAre("10 pressed held", "30 held", "30 released", "50 pressed held", "50 released", "50"));
}

TEST(TypedText, BackspaceTakesACharacterAndTwoHundredFit) {
    TypedText typed;
    // The first backspace finds nothing to remove. The other two take the emoji and the é, four
    // bytes and two, each as one character, which leaves "C" before "el".
    typed.type("\bCé😀\b\bel");
    EXPECT_EQ(typed.text(), "Cel");
    for (int count = 0; count < 300; ++count) typed.type("é");
    // The limit counts characters and the size counts bytes: 197 letters of two bytes join the
    // three already there, and the other 103 are refused.
    EXPECT_EQ(typed.text().size(), 3 + 197 * 2u);
}

TEST_F(Inputs, TheDialogKeepsItsKeysFromTheGameAndAnswersOnce) {
    dialog.open({"Name", "Change", "Cancel", "Z"});
    // Ignored, as the first dialog is still open: the answer below starts from its "Z".
    dialog.open({"Second", "Change", "Cancel", "other"});
    window.events = {{.kind = Kind::text_typed, .text = "oëx"},
                     {.kind = Kind::key_pressed, .key = Key::backspace},
                     {.kind = Kind::key_pressed, .key = Key::enter}};
    // One frame for each event. The letters and keys reach the dialog, but must be gone from what
    // the game sees.
    for (int frame = 0; frame < 3; ++frame) {
        const Input seen = next_frame();
        EXPECT_EQ(seen.typed, "");
        EXPECT_FALSE(seen.pressed.has(Key::backspace) || seen.pressed.has(Key::enter));
    }
    // The first dialog closed with its answer, so this one does open. Cancelling gives no text.
    dialog.open({"Name", "Change", "Cancel"});
    window.events = {{.kind = Kind::key_pressed, .key = Key::escape}};
    next_frame();
    EXPECT_THAT(answers, ElementsAre("INPUTTEXT:Zoë", "CANCEL:"));
}

TEST_F(Inputs, TheClickThatOpenedTheDialogWorksNoneOfItsButtons) {
    constexpr Vec2 confirm_button{1100, 610};
    window.events = {{Kind::pointer_pressed, confirm_button}, {Kind::pointer_released, confirm_button}};
    // Takes only the press; the release stays queued until the dialog is open.
    next_frame();
    dialog.open({"Send message", "Send", "Cancel", "hi"});
    // The release falls on the button but has no press of its own in this dialog. It is neither an
    // answer nor shown to the game.
    EXPECT_THAT(pointer_frames(1), ElementsAre("1100"));
    EXPECT_TRUE(dialog.is_open());

    // A whole click on the same spot does answer, once, and is kept from the game as well.
    window.events = {{Kind::pointer_pressed, confirm_button}, {Kind::pointer_released, confirm_button}};
    EXPECT_THAT(pointer_frames(3), ElementsAre("1100", "1100", "1100"));
    EXPECT_THAT(answers, ElementsAre("INPUTTEXT:hi"));
}

TEST(Typeface, WrapsAtBlanksAndBreaksAndCutsOnlyWhatFitsNoLine) {
    const EvenTypeface typeface;
    // Eight characters fit into the width of 80, with é counted as one. "\r\n" is a single break,
    // the "\n" after it leaves an empty line, and the last word is cut only because it is longer
    // than any line.
    std::string_view text = "one twé three\r\n\nsupercalifragil";
    std::vector<std::string_view> lines;
    while (!text.empty()) lines.push_back(typeface.take_line(text, Font{20}, 80));
    EXPECT_THAT(lines, ElementsAre("one twé", "three", "", "supercal", "ifragil"));
}

}  // namespace
}  // namespace suns
