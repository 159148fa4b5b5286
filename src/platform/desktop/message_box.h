#pragma once

#include <string>

namespace suns {

/// Shows the words in a box of their own and waits until the player closes it. Each line of the words is shown as a
/// paragraph, broken to fit a narrow screen. Without a display to show it on, it shows nothing and returns at once.
void show_message_box(const std::string& title, const std::string& words);

}  // namespace suns
