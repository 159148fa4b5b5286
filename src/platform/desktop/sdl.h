#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace suns {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Takes over what SDL has just made, or throws `failure` with SDL's reason.
template <class T>
SdlPointer<T> own(T* made, const std::string& failure) {
    if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
    return SdlPointer<T>(made);
}

}  // namespace suns
