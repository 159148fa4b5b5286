/*
 * Measures and rasterises single characters with SDL_ttf, from a main font and a fallback.
 * `advance` and `rasterise` both go through `face_for`, which sets the size on the shared face, so
 * a face keeps no size between calls. Advances are cached in ems and serve all sizes; rasterised
 * glyphs are not cached here.
 */
#include "platform/desktop/ttf_typeface.h"

namespace suns {
namespace {

/// So large that rounding to whole pixels does not show in a measure.
constexpr int measuring_size = 1000;

}  // namespace

// `library_` is declared before the faces, so SDL_ttf starts before they open and quits after they
// close.
TtfTypeface::TtfTypeface(const std::filesystem::path& font_folder)
    : play_(open(font_folder / "play/Play-Bold.ttf")), fallback_(open(font_folder / "dejavu/DejaVuSans-Bold.ttf")) {}

TtfTypeface::Face TtfTypeface::open(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), measuring_size), TTF_CloseFont);
    if (!face) throw std::runtime_error("The font " + file.string() + " is missing or unreadable");
    TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
    return face;
}

TTF_Font* TtfTypeface::face_for(char32_t character, int size) const {
    TTF_Font* face = TTF_GlyphIsProvided32(play_.get(), character) ? play_.get() : fallback_.get();
    TTF_SetFontSize(face, size);
    return face;
}

double TtfTypeface::advance(char32_t character) const {
    const auto [entry, is_new] = advances_.try_emplace(character);
    if (is_new) {
        int pixels = 0;
        TTF_GlyphMetrics32(face_for(character, measuring_size), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // 612 pixels at the measuring size are 0.612 em, or 12.24 pixels at size 20.
        entry->second = static_cast<double>(pixels) / measuring_size;
    }
    return entry->second;
}

TtfTypeface::Glyph TtfTypeface::rasterise(char32_t character, int size) const {
    ++rasterised_;
    TTF_Font* face = face_for(character, size);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    if (!surface) return {Bitmap(0, 0)};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface starts at the ascent, or higher for a taller glyph, and at the pen, or left of
    // it for an overhang. With ascent 30, top 25 and left -2 the corner is {-2, -30}.
    return {Bitmap(*surface), {1.0 * std::min(left, 0), -1.0 * std::max(top, TTF_FontAscent(face))}};
}

}  // namespace suns
