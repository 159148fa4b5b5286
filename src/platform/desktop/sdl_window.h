#pragma once

#include "platform/desktop/presenter.h"
#include "platform/window.h"

namespace suns {

/// The desktop's window: resizable, and at first as large as fits. SIGINT and SIGTERM arrive as its quit event.
class SdlWindow final : public Window {
public:
    /// Throws, naming what is missing, without a display or one of the images.
    SdlWindow(const char* title, const TtfTypeface& typeface, const std::filesystem::path& image_folder,
              std::span<const Image* const> images);

    Vec2 size() const override;
    std::optional<InputEvent> poll() override;
    void present(const Canvas& canvas, const Camera& camera) override;

    /// The pixels of a frame, row by row, as `present` would show them.
    std::vector<Rgba> photograph(const Canvas& canvas, const Camera& camera);

private:
    struct Video {
        Video();
        ~Video();
    };

    std::optional<InputEvent> translate(const SDL_Event& event);
    Vec2 in_pixels(int x, int y) const;

    Video video_;
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> renderer_;
    Presenter presenter_;
};

}  // namespace suns
