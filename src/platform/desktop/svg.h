#pragma once

#include <filesystem>

#include "platform/desktop/bitmap.h"
#include "platform/geometry.h"

namespace suns {

/// One of our SVG files: a tinted "body" group under an untinted "trim" group, round the drawing point (0, 0).
class Svg {
public:
    enum class Layer { body, trim, both };

    /// Throws, naming the file, when it is missing or has no view box.
    explicit Svg(const std::filesystem::path& file);

    const Rect& view_box() const { return view_box_; }

    Bitmap rasterise(Layer layer, int width) const;

private:
    std::string name_;
    std::string text_;
    Rect view_box_;
};

}  // namespace suns
