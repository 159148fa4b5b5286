#pragma once

#include <filesystem>
#include <map>
#include <span>

#include "platform/desktop/texture_page.h"
#include "platform/geometry.h"
#include "platform/image.h"

namespace suns {

/// All the art in one texture: both layers of every frame, each also at every half of its size, since a picture drawn
/// from far more pixels than it covers sparkles.
class Atlas {
public:
    /// A frame at one size.
    struct Level {
        double detail = 1;  ///< Its pixels per pixel of the art.
        Rect bounds;        ///< Round its drawn pixels, in the art's pixels from the drawing point.
        Rect whole;         ///< Round the whole frame, clear edges too: what a share of its height is taken of.
        TextureArea body;
        std::optional<TextureArea> trim;
    };

    /// Rasterises these images and the particle shapes. Throws, naming the file, when one is missing.
    Atlas(SDL_Renderer& renderer, const std::filesystem::path& folder, std::span<const Image* const> images);

    /// The level that suits this many window pixels per pixel of the art. Null for a frame that the image lacks.
    const Level* find(const Image& image, int frame, double scale) const;

    SDL_Texture* texture() const { return page_->texture(); }

private:
    std::map<std::pair<const Image*, int>, std::vector<Level>> frames_;
    std::optional<TexturePage> page_;
};

}  // namespace suns
