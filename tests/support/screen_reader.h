#pragma once

#include <string>

#include "platform/color.h"

namespace suns {

/// What an X display shows, read a pixel at a time, whichever program has drawn it.
class ScreenReader {
public:
    /// `display` is the value for DISPLAY.
    explicit ScreenReader(const std::string& display);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    /// Black when the point lies off the screen.
    Color at(int x, int y) const;

private:
    void* connection_;
};

}  // namespace suns
