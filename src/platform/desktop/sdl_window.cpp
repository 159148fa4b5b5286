/*
 * Opens a window through SDL, turns SDL's events into the game's input events and hands canvases
 * to the presenter. Construction brings up the video system, then a hidden window, its renderer
 * and the presenter, and shows the window at the end. Events come out of poll one at a time, with
 * pointer positions converted to the same pixels that size() reports and painting uses. Both
 * present and photograph paint through the presenter; one shows the frame, the other reads it
 * back.
 */
#include "platform/desktop/sdl_window.h"

#include <csignal>

#include "platform/desktop/svg.h"

namespace suns {
namespace {

using Kind = InputEvent::Kind;

SdlPointer<SDL_Window> open_window(const char* title) {
    // These values stand if SDL cannot tell the usable bounds.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 shape = desktop.h > desktop.w ? Vec2{9, 16} : Vec2{16, 9};
    // The largest window of that shape which fits: a desktop of 1920 by 1040 gives min(120,
    // 115.6), so about 1848 by 1040.
    const Vec2 size = shape * std::min(desktop.w / shape.x, desktop.h / shape.y);
    // Hidden until the art is loaded: the renderer may have to make the window anew.
    return own(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        "Cannot open a window");
}

void set_icon(SDL_Window& window, const std::filesystem::path& file) {
    const Bitmap icon = Svg(file).rasterise(Svg::Layer::both, 128);
    // The surface borrows the bitmap's pixels, so the bitmap is declared first and outlives it.
    // SDL keeps its own copy for the window.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(icon.pixels()), icon.width(), icon.height(), 32, icon.width() * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(&window, surface.get());
}

// Goes by the letter that the keyboard layout gives, not by the key's position. Other keys yield
// nothing and are dropped by key_event.
std::optional<Key> key_of(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::enter;
        case SDLK_BACKSPACE: return Key::backspace;
        case SDLK_ESCAPE: return Key::escape;
        case SDLK_z: return Key::z;
        case SDLK_q: return Key::q;
        case SDLK_s: return Key::s;
        case SDLK_d: return Key::d;
        default: return std::nullopt;
    }
}

std::optional<InputEvent> key_event(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = key_of(event.keysym.sym);
    if (!key) return std::nullopt;
    // Matters for a key going down alone; a release is reported as such whatever the repeat flag.
    const Kind down = event.repeat ? Kind::key_repeated : Kind::key_pressed;
    return InputEvent{.kind = event.type == SDL_KEYDOWN ? down : Kind::key_released, .key = *key};
}

std::optional<InputEvent> button_event(const SDL_MouseButtonEvent& event, Vec2 at) {
    const bool is_down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button == SDL_BUTTON_LEFT)
        return InputEvent{is_down ? Kind::pointer_pressed : Kind::pointer_released, at};
    // The right button counts when pressed; its release yields no event.
    if (event.button == SDL_BUTTON_RIGHT && is_down) return InputEvent{Kind::right_button_pressed, at};
    return std::nullopt;
}

}  // namespace

// The hints come before the video system starts, as the driver is chosen at that moment.
SdlWindow::Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also arrives as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    std::signal(SIGINT, SIG_DFL);  // A shell starts its background jobs deaf to it, and SDL would leave it so.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());
}

// Runs last among the members' destructors, as video_ is declared first: the window and the
// renderer need the video system until they are gone.
SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The order of the members matters here and on the way out: the presenter's textures must be
// destroyed before the renderer, and the renderer before the window. The renderer must support
// target textures, since offscreen surfaces are painted into them.
SdlWindow::SdlWindow(const char* title, const TtfTypeface& typeface, const std::filesystem::path& image_folder,
                     std::span<const Image* const> images)
    : window_(open_window(title)),
      renderer_(own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_TARGETTEXTURE), "Cannot draw in the window")),
      presenter_(*renderer_, typeface, image_folder, images) {
    set_icon(*window_, image_folder / "icon_0.svg");
    SDL_ShowCursor(SDL_DISABLE);
    // Without this SDL sends no typed text, which translate passes on apart from the key events.
    SDL_StartTextInput();
    SDL_ShowWindow(window_.get());
}

// Counted in real pixels, which on a dense display are more than the window's own units. It is at
// least 1 by 1, so scales worked out from it do not become zero.
Vec2 SdlWindow::size() const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {1.0 * std::max(width, 1), 1.0 * std::max(height, 1)};
}

// SDL gives the mouse in window units. In a window 800 units and 1600 pixels wide, (100, 50)
// becomes (200, 100); the factor from the width serves both axes.
Vec2 SdlWindow::in_pixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return Vec2{1.0 * x, 1.0 * y} * (size().x / std::max(width, 1));
}

// Skips events that mean nothing to the game, so an empty result says that the queue is drained
// and not merely that one event was ignored.
std::optional<InputEvent> SdlWindow::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (std::optional<InputEvent> translated = translate(event)) return translated;
    }
    return std::nullopt;
}

// SDL reports the first touch as the mouse.
std::optional<InputEvent> SdlWindow::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return InputEvent{Kind::quit};
        case SDL_MOUSEMOTION: return InputEvent{Kind::pointer_moved, in_pixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return button_event(event.button, in_pixels(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL:
            // A purely sideways scroll has no vertical part and is dropped.
            if (event.wheel.y == 0) return std::nullopt;
            return InputEvent{event.wheel.y > 0 ? Kind::wheel_up : Kind::wheel_down};
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key_event(event.key);
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::text_typed, .text = event.text.text};
        // The contents of target textures are lost here, and painted surfaces may live in such
        // textures. Dropping the cache has them painted again in the next frame.
        case SDL_RENDER_TARGETS_RESET: presenter_.forget_surfaces(); return std::nullopt;
        default: return std::nullopt;
    }
}

void SdlWindow::present(const Canvas& canvas, const Camera& camera) {
    // Nobody would see the frame, so neither painting nor presenting is done.
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return;
    presenter_.paint_frame(canvas, camera, size());
    SDL_RenderPresent(renderer_.get());
}

std::vector<Rgba> SdlWindow::photograph(const Canvas& canvas, const Camera& camera) {
    const SDL_Rect all{0, 0, static_cast<int>(size().x), static_cast<int>(size().y)};
    std::vector<Rgba> pixels(all.w * all.h);
    // Read before any present, after which the back buffer's contents can no longer be relied on.
    presenter_.paint_frame(canvas, camera, size());
    SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), all.w * 4);
    return pixels;
}

}  // namespace suns
