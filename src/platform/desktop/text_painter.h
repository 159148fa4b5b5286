#pragma once

#include <map>

#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/desktop/batch.h"
#include "platform/desktop/texture_page.h"
#include "platform/desktop/ttf_typeface.h"

namespace suns {

/// Draws texts from a cache of glyphs. Each is rasterised once, with its keyline, at the size that the window shows.
/// Their page starts small and grows as they fill it.
class TextPainter {
public:
    TextPainter(SDL_Renderer& renderer, Batch& batch, const TtfTypeface& typeface);

    void paint(const Viewport& viewport, Vec2 at, std::string_view text, const TextStyle& style);

private:
    struct Glyph {
        Rect bounds;  ///< In window pixels, from the pen on the baseline.
        TextureArea fill;
        TextureArea keyline;
    };

    /// One coat over a line of text.
    struct Coat {
        TextureArea Glyph::*shape;
        Rgba color;
    };

    void paint_line(Vec2 pen, std::string_view line, double size, const TextStyle& style);
    void paint_coat(Vec2 pen, std::string_view line, double size, const Coat& coat);
    const Glyph& glyph(char32_t character, int size);

    SDL_Renderer& renderer_;
    Batch& batch_;
    const TtfTypeface& typeface_;
    TexturePage page_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace suns
