#include "support/travel.h"

#include "galaxy/star_systems.h"

namespace suns {
namespace {

constexpr double back_button_reach = 50;
constexpr double pick_reach = 40;          ///< Of a dot on the map or in a system.
constexpr int most_taps = 8;               ///< The longest way is four.
constexpr int most_frames_to_wait = 3600;  ///< An orbit turns a whole round in this time.

Vec2 back_button_place(TestGame& game) { return {game.world().centre().x, 50}; }

/// Where the planet's dot is drawn in the system view this frame: the disc of its colour and size.
std::optional<Vec2> drawn_dot(TestGame& game, Planet planet) {
    const double radius = planet.size() / 1000 * (game.world().view.portrait ? 1.5 : 1);
    for (const Mark& mark : game.game().canvas.marks()) {
        const auto* disc = std::get_if<marks::Disc>(&mark);
        if (disc && disc->paint.color == planet.first_color() && std::abs(disc->radius - radius) < 1e-6) {
            return disc->centre;
        }
    }
    return std::nullopt;
}

/// Whether a tap there would reach another body than the dot, the star included, or the back button.
bool reaches_another(TestGame& game, Vec2 at, Vec2 dot) {
    if (within(at, back_button_place(game), back_button_reach)) return true;
    for (const Mark& mark : game.game().canvas.marks()) {
        const auto* disc = std::get_if<marks::Disc>(&mark);
        if (disc && disc->centre != dot && within(disc->centre, at, pick_reach)) return true;
    }
    return false;
}

/// A place within reach of the planet's dot and of no other body. Where there is none the player waits, as the planets
/// turn on their orbits, until there is.
Vec2 place_to_tap(TestGame& game, Planet planet) {
    for (int frame = 0; frame < most_frames_to_wait; ++frame) {
        const std::optional<Vec2> dot = drawn_dot(game, planet);
        if (!dot) throw std::runtime_error("the system view does not show " + planet.name());
        for (const double off : {0.0, 15.0, 30.0, 38.0}) {
            for (int bearing = 0; bearing < 360; bearing += 30) {
                const Vec2 at = *dot + polar(off, bearing);
                if (!reaches_another(game, at, *dot)) return at;
            }
        }
        game.run();
    }
    throw std::runtime_error(planet.name() + " is never clear of the other bodies");
}

}  // namespace

void tap(TestGame& game, Vec2 at) {
    game.click(at);
    game.run(frames_between_taps);
}

void travel_to(TestGame& game, Row row) {
    const View& view = game.world().view;
    const Planet planet = game.planet(row);
    const int system = planet.star_system();
    for (int taps = 0; taps < most_taps; ++taps) {
        if (view.shows(row) && !view.shows_star) return;
        const bool in_system = view.system_on_view == system;
        switch (view.level) {
            case ViewLevel::planet: tap(game, back_button_place(game)); break;
            case ViewLevel::system: tap(game, in_system ? place_to_tap(game, planet) : back_button_place(game)); break;
            case ViewLevel::galaxy: tap(game, constellation(system, view.portrait)); break;
        }
    }
    throw std::runtime_error("the taps never led to " + planet.name());
}

}  // namespace suns
