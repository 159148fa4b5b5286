#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace suns {

/// The words with each of their lines made a paragraph of lines no longer than `longest_line`, broken between words,
/// and within a word too long for any line (after a slash where it has one). An empty line parts the paragraphs.
std::string broken_into_lines(std::string_view words, std::size_t longest_line);

/// Shows the words in a box of their own and waits until the player closes it. Each line of the words is shown as a
/// paragraph, broken to fit the screen's width. Without a display to show it on, it shows nothing and returns at once.
void show_message_box(const std::string& title, const std::string& words);

}  // namespace suns
