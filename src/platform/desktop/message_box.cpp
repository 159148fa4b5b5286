#include "platform/desktop/message_box.h"

#include <SDL.h>

namespace suns {

void show_message_box(const std::string& title, const std::string& words) {
    // Whether it could be shown changes nothing: the words have gone to stderr as well.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), words.c_str(), nullptr);
}

}  // namespace suns
