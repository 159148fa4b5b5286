#pragma once

#include <cstdint>
#include <string_view>

namespace suns {

/// A set of frame numbers, 0 to 63. Sets join with `|`.
using FrameSet = std::uint64_t;

constexpr FrameSet frames(int first, int last) { return (~FrameSet{0} >> (63 - last + first)) << first; }

/// An image is known by the address of its one constant. Frame 3 of "ship_image" is the file spr_ship_3.svg.
struct Image {
    std::string_view name;
    FrameSet frames = 1;
    double detail = 1;  ///< Window pixels per pixel of the art up to which it stays sharp.
};

}  // namespace suns
