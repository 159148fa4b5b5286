/*
 * Holds its own connection to an X server from construction to destruction, and copies a single
 * pixel from the root window at each reading.
 */
#include "support/screen_reader.h"

#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace suns {
namespace {

// The header keeps the connection as void*, which spares its includers Xlib's macros.
Display* display_of(void* connection) { return static_cast<Display*>(connection); }

}  // namespace

ScreenReader::ScreenReader(const std::string& display) : connection_(XOpenDisplay(display.c_str())) {
    if (!connection_) throw std::runtime_error("Cannot open display " + display);
}

ScreenReader::~ScreenReader() { XCloseDisplay(display_of(connection_)); }

Color ScreenReader::at(int x, int y) const {
    Display* display = display_of(connection_);
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return {};
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x336699 gives 51,
    // 102, 153.
    return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
            static_cast<std::uint8_t>(pixel)};
}

}  // namespace suns
