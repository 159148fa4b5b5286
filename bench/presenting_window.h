#pragma once

#include <cstdlib>

#include "galaxy/images.h"
#include "platform/desktop/sdl_window.h"
#include "support/virtual_display.h"

namespace suns {

/// The game's real window, alone on a 1920x1080 virtual display, for timing what showing a frame costs.
class PresentingWindow {
public:
    PresentingWindow() : window_(open(display_, typeface_)) {}

    const TtfTypeface& typeface() const { return typeface_; }
    SdlWindow& window() { return window_; }

private:
    static SdlWindow open(const VirtualDisplay& display, const TtfTypeface& typeface) {
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        return SdlWindow("Fifty Suns", typeface, std::filesystem::path(BUILD_FOLDER) / "assets" / "images",
                         game_images);
    }

    VirtualDisplay display_{"1920x1080"};
    TtfTypeface typeface_;
    SdlWindow window_;
};

}  // namespace suns
