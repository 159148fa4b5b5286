#pragma once

#include <array>
#include <filesystem>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/desktop/bitmap.h"
#include "platform/geometry.h"
#include "platform/typeface.h"

namespace suns {

/// Play Bold, with DejaVu Sans for the characters that it lacks.
class TtfTypeface final : public Typeface {
public:
    struct Glyph {
        Bitmap bitmap;
        Vec2 corner;  ///< Its top left, from the pen on the baseline.
    };

    /// Throws, naming the file, when a font is missing from the folder.
    explicit TtfTypeface(const std::filesystem::path& font_folder = "/usr/share/fonts/truetype");

    double advance(char32_t character) const override;

    /// In white, at this many pixels per em.
    Glyph rasterise(char32_t character, int size) const;

    /// How many glyphs it has drawn so far. Whoever draws texts keeps what it was given, so this grows only with new
    /// characters and sizes.
    long rasterised() const { return rasterised_; }

private:
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    static Face open(const std::filesystem::path& file);
    TTF_Font* face_for(char32_t character, int size) const;

    Library library_;
    Face play_;
    Face fallback_;
    mutable std::unordered_map<char32_t, double> advances_;
    mutable long rasterised_ = 0;
};

}  // namespace suns
