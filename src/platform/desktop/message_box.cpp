#include "platform/desktop/message_box.h"

#include <SDL.h>

#include "platform/text.h"

namespace suns {
namespace {

/// The box does not break its lines, and a line as long as a sentence of ours would run off a portrait screen.
constexpr std::size_t longest_line = 60;

/// Breaks each line of the words between words, and leaves an empty line between what were lines.
std::string broken_into_lines(std::string_view words) {
    std::string broken;
    for (const std::string_view paragraph : string_split("\n", words, EmptyPieces::drop)) {
        if (!broken.empty()) broken += "\n\n";
        std::size_t line_length = 0;
        for (const std::string_view word : string_split(" ", paragraph, EmptyPieces::drop)) {
            if (line_length > 0 && line_length + 1 + word.size() > longest_line) {
                broken += '\n';
                line_length = 0;
            } else if (line_length > 0) {
                broken += ' ';
                ++line_length;
            }
            broken += word;
            line_length += word.size();
        }
    }
    return broken;
}

}  // namespace

void show_message_box(const std::string& title, const std::string& words) {
    // Whether it could be shown changes nothing: the words have gone to stderr as well.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), broken_into_lines(words).c_str(), nullptr);
}

}  // namespace suns
