/*
 * Reads an SVG file, finds its view box and draws it at a chosen width, with both groups or with
 * one hidden. The text is kept, so the same file can be drawn repeatedly at different sizes.
 */
#include "platform/desktop/svg.h"

#include <sstream>

#include <SDL_image.h>

#include "platform/files.h"
#include "platform/text.h"

namespace suns {

Svg::Svg(const std::filesystem::path& file) : name_(file.string()) {
    const std::optional<std::string> text = read_file(file);
    if (!text) throw std::runtime_error("The image " + name_ + " is missing");
    text_ = *text;

    constexpr std::string_view attribute = "viewBox=\"";
    const std::size_t start = text_.find(attribute);
    std::istringstream numbers(start == std::string::npos ? "" : text_.substr(start + attribute.size(), 80));
    Vec2 corner;
    Vec2 size;
    // Four numbers parted by white space are expected; a comma between them ends the reading and
    // counts as no view box.
    if (!(numbers >> corner.x >> corner.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0) {
        throw std::runtime_error("The image " + name_ + " has no view box");
    }
    view_box_ = Rect::between(corner, corner + size);
}

Bitmap Svg::rasterise(Layer layer, int width) const {
    // The group that is not wanted is hidden by an attribute added after its id.
    const std::string other = layer == Layer::body ? R"(id="trim")" : R"(id="body")";
    const std::string text = layer == Layer::both ? text_ : replace_all(text_, other, other + R"( display="none")");
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    // A height of 0 lets it follow from the width and the drawing's proportions. The text must
    // outlive this call, as the source reads straight from it.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, 0);
    SDL_RWclose(source);
    return Bitmap(*own(surface, "Cannot draw the image " + name_));
}

}  // namespace suns
