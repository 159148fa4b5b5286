#include "platform/desktop/message_box.h"

#include <algorithm>

#include <SDL.h>

#include "platform/text.h"

namespace suns {
namespace {

/// The box does not break its lines, and draws about seven pixels a letter with some forty pixels around them: a line
/// as long as a sentence of ours would run off a portrait screen. Nothing reads a line longer than this anyway.
int letters_across_screen() {
    constexpr int most = 60;
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return most;
    return std::clamp((screen.w - 48) / 7, 20, most);
}

}  // namespace

std::string broken_into_lines(std::string_view words, std::size_t longest_line) {
    std::string broken;
    for (const std::string_view paragraph : string_split("\n", words, EmptyPieces::drop)) {
        if (!broken.empty()) broken += "\n\n";
        std::size_t line_length = 0;
        for (std::string_view word : string_split(" ", paragraph, EmptyPieces::drop)) {
            // The room left on the line, after the blank before the word.
            const auto room = [&] {
                if (line_length == 0) return longest_line;
                return line_length + 1 < longest_line ? longest_line - (line_length + 1) : 0;
            };
            while (word.size() > room()) {
                if (word.size() > longest_line) {
                    // Too long for any line, as a deep folder's name is: this line takes what fits of it up to a
                    // slash, or all that fits when nothing stands before it.
                    const std::size_t slash = word.substr(0, room()).find_last_of('/');
                    const std::size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1
                                            : line_length == 0                           ? room()
                                                                                         : 0;
                    if (cut > 0 && line_length > 0) broken += ' ';
                    broken += word.substr(0, cut);
                    word.remove_prefix(cut);
                }
                broken += '\n';
                line_length = 0;
            }
            if (line_length > 0) {
                broken += ' ';
                ++line_length;
            }
            broken += word;
            line_length += word.size();
        }
    }
    return broken;
}

void show_message_box(const std::string& title, const std::string& words) {
    // Whether it could be shown changes nothing: the words have gone to stderr as well.
    const std::string lines = broken_into_lines(words, static_cast<std::size_t>(letters_across_screen()));
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

}  // namespace suns
