/*
 * Turns drawing calls into a list of marks, kept in call order. Outlines and health bars break
 * down into plain boxes, and a plain disc is a gradient whose two colours are equal. The bytes of
 * all texts share one string; text marks refer to it by offset, because the string may move as it
 * grows.
 */
#include "platform/canvas.h"

namespace suns {

void Canvas::clear() {
    marks_.clear();
    text_bytes_.clear();
}

void Canvas::image(const Image& image, int frame, Vec2 at, const Look& look) {
    marks_.emplace_back(marks::Picture{&image, frame, at, look});
}

void Canvas::line(Vec2 from, Vec2 to, double width, const Paint& paint) {
    if (width > 0) marks_.emplace_back(marks::Line{from, to, width, paint});
}

void Canvas::box(const Rect& area, const Paint& paint) { marks_.emplace_back(marks::Box{area, paint}); }

void Canvas::box_outline(const Rect& area, const Paint& paint) {
    const auto [left, top, right, bottom] = area;
    box({left, top, right, top + 1}, paint);
    box({left, bottom - 1, right, bottom}, paint);
    // The sides stop one pixel short of the top and bottom strips, so that a translucent paint
    // does not cover the corners twice.
    box({left, top + 1, left + 1, bottom - 1}, paint);
    box({right - 1, top + 1, right, bottom - 1}, paint);
}

void Canvas::disc(Vec2 centre, double radius, const Paint& paint) { gradient_disc(centre, radius, paint, paint.color); }

void Canvas::gradient_disc(Vec2 centre, double radius, const Paint& paint, Color rim) {
    if (radius > 0) marks_.emplace_back(marks::Disc{centre, radius, paint, rim});
}

void Canvas::health_bar(const Rect& area, double percent, Color fill, Color back) {
    // The border is pale and also closes the filled part, so that a dark fill still shows on a dark back.
    constexpr Paint border{colors::white, 0.55};
    Rect filled = area;
    filled.right = area.left + area.width() * std::clamp(percent / 100, 0.0, 1.0);
    box(area, {back});
    // At 0 percent the closing edge would fall one pixel left of the bar, so it is skipped.
    if (filled.width() > 0) {
        box(filled, {fill});
        box({filled.left, filled.top, filled.right, filled.centre().y}, {colors::white, 0.16});
        box({filled.right - 1, filled.top, filled.right, filled.bottom}, border);
    }
    box_outline(area.grown(1), border);
}

void Canvas::text(Vec2 at, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // The start is taken before the bytes are appended: after "ab", a text "cde" gets start 2 and
    // length 3.
    marks_.emplace_back(marks::Text{text_bytes_.size(), text.size(), at, style});
    text_bytes_ += text;
}

void Canvas::surface(std::shared_ptr<const Surface> surface) {
    if (surface) marks_.emplace_back(marks::Offscreen{std::move(surface)});
}

void Canvas::particles(const ParticleSystem& system) { marks_.emplace_back(marks::Particles{&system}); }

std::string_view Canvas::text_of(const marks::Text& mark) const {
    return std::string_view(text_bytes_).substr(mark.start, mark.length);
}

}  // namespace suns
