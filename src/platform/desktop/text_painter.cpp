/*
 * Draws wrapped, aligned text as textured rectangles, one for each glyph and coat, into a shared
 * batch. `paint` cuts the text into lines, `paint_line` lays coats of colour over one another, and
 * `paint_coat` walks a line's characters and asks `glyph` for their shapes. `glyph` rasterises on
 * the first request and caches the result by character and size. A full page can be replaced in
 * the middle of a line, so the cache, the page and the texture in the batch must change together.
 */
#include "platform/desktop/text_painter.h"

#include "platform/text.h"

namespace suns {
namespace {

constexpr int page_width = 1024;
constexpr int first_page_height = 128;  ///< Enough for the home planet's texts at 1920 x 1080.
constexpr int largest_page_height = 1024;
constexpr int largest_glyph = 300;
constexpr double baseline_in_ems = 0.96;  ///< Below the top of a line.
constexpr double keyline_in_ems = 0.045;

constexpr std::array<Vec2, 8> neighbours{{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

/// Pale round dark text, dark round light text.
Rgba keyline_color(Color text, double alpha) {
    // The weights add up to 1. Pure red at 255 gives 76.5 and a dark keyline, pure blue 28 and a
    // pale one.
    const double brightness = 0.3 * text.red + 0.59 * text.green + 0.11 * text.blue;
    return brightness < 72 ? rgba({255, 238, 210}, 0.8 * alpha) : rgba({4, 6, 12}, 0.8 * alpha);
}

/// 0 for left or top, a half for the middle, 1 for right or bottom.
double share(auto alignment) { return static_cast<int>(alignment) / 2.0; }

}  // namespace

TextPainter::TextPainter(SDL_Renderer& renderer, Batch& batch, const TtfTypeface& typeface)
    : renderer_(renderer), batch_(batch), typeface_(typeface), page_(renderer, page_width, first_page_height) {}

void TextPainter::paint(const Viewport& viewport, Vec2 at, std::string_view text, const TextStyle& style) {
    const Font font = style.font;
    const double separation =
        style.line_separation > 0 ? std::max(style.line_separation, font.size) : font.line_height();
    const double height = (typeface_.line_count(text, font, style.wrap_width) - 1) * separation + font.line_height();
    // Two ems of margin keep a line whose baseline lies just outside the picture but whose letters
    // reach into it.
    const Rect visible = viewport.picture().grown(2 * font.size * viewport.scale());

    batch_.use(page_.texture(), SDL_BLENDMODE_BLEND);
    // `y` is the baseline. `take_line` shortens `text`, which ends the loop, and a skipped line
    // still moves `y` on for those below it.
    for (double y = at.y - height * share(style.valign) + font.size * baseline_in_ems; !text.empty(); y += separation) {
        const std::string_view line = typeface_.take_line(text, font, style.wrap_width);
        const Vec2 pen = viewport.to_window({at.x - typeface_.width(line, font) * share(style.align), y});
        if (pen.y < visible.top || pen.y > visible.bottom) continue;
        // A whole baseline puts the glyphs' pixel rows onto the window's rows; across, the pen
        // keeps its fraction.
        paint_line({pen.x, std::round(pen.y)}, line, font.size * viewport.scale(), style);
    }
}

void TextPainter::paint_line(Vec2 pen, std::string_view line, double size, const TextStyle& style) {
    const Coat keyline{&Glyph::keyline, keyline_color(style.color, std::min(style.alpha, 1.0))};
    if (style.outline) {
        // This is the viewport's scale: a font of 20 shown at 40 gives an outline 2 window pixels
        // wide.
        const double pixel = size / style.font.size;
        // Later coats cover earlier ones, so the keylines go down before the outline and show only
        // around it.
        for (const Vec2 step : {Vec2{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            paint_coat(pen + step * pixel, line, size, keyline);
        const Coat outline{&Glyph::fill, rgba(*style.outline, style.alpha)};
        for (const Vec2 step : neighbours) paint_coat(pen + step * pixel, line, size, outline);
    } else {
        paint_coat(pen, line, size, keyline);
    }
    paint_coat(pen, line, size, {&Glyph::fill, rgba(style.color, style.alpha)});
}

void TextPainter::paint_coat(Vec2 pen, std::string_view line, double size, const Coat& coat) {
    const int whole_size = whole_within(size + 0.5, 1, largest_glyph);
    while (!line.empty()) {
        const char32_t character = take_character(line);
        if (character > ' ') {
            // The reference holds until the next call of `glyph`, which may clear the cache.
            const Glyph& shapes = glyph(character, whole_size);
            batch_.add_rectangle(pen, {1, 0}, shapes.bounds, shapes.*coat.shape, coat.color);
        }
        // Blanks move the pen too. The exact size counts here, not the whole one, so rounding does
        // not add up along a line.
        pen.x += typeface_.advance(character) * size;
    }
}

const TextPainter::Glyph& TextPainter::glyph(char32_t character, int size) {
    if (const auto known = glyphs_.find({character, size}); known != glyphs_.end()) return known->second;

    // At size 40 the keyline is 1.8 wide and the margin 2 + 1 = 3; the extra pixel keeps the
    // border transparent, as the page requires.
    const double keyline_width = std::max(size * keyline_in_ems, 0.7);
    const int margin = static_cast<int>(std::ceil(keyline_width)) + 1;
    const TtfTypeface::Glyph drawn = typeface_.rasterise(character, size);
    const Bitmap fill = drawn.bitmap.padded(margin);
    const Bitmap keyline = fill.swollen(keyline_width);

    std::optional<TextureArea> fill_area = page_.add(fill);
    std::optional<TextureArea> keyline_area = page_.add(keyline);
    // A full page makes way for an empty one, twice as tall until it is as tall as it may be. The glyphs that it held
    // are drawn again as they are needed.
    while (!fill_area || !keyline_area) {
        // Read before the page is replaced, so a glyph gets one try on an empty page of full
        // height and the loop still ends.
        const bool is_largest = page_.height() >= largest_page_height;
        // The waiting rectangles use the old texture, so they must be drawn before the page is
        // replaced. The cached areas lose their meaning with it.
        batch_.flush();
        glyphs_.clear();
        page_ = TexturePage(renderer_, page_width, std::min(2 * page_.height(), largest_page_height));
        batch_.use(page_.texture(), SDL_BLENDMODE_BLEND);  // The rest of the line is on the new page.
        // Both are added again: a fill that had found room went with the old page.
        fill_area = page_.add(fill);
        keyline_area = page_.add(keyline);
        if (is_largest) break;
    }
    const Vec2 extent{1.0 * drawn.bitmap.width(), 1.0 * drawn.bitmap.height()};
    // The half pixel matches the one that `TexturePage::add` trims. A glyph 10 wide with margin 3
    // is padded to 16, its area spans 15, and its bounds are 10 + 2 * 2.5 = 15, so one texture
    // pixel covers one window pixel.
    const Rect bounds = Rect::between(drawn.corner, drawn.corner + extent).grown(margin - 0.5);
    return glyphs_[{character, size}] = {bounds, fill_area.value_or(TextureArea{}),
                                         keyline_area.value_or(TextureArea{})};
}

}  // namespace suns
