/*
 * Draws the star map afresh each frame and then looks for a touch that enters a system. Links,
 * dots, names and the touch test all take their places from the same constellation function with
 * the same orientation, so what is seen and what can be touched stay together.
 */
#include "views/galaxy_map.h"

#include "galaxy/star_systems.h"
#include "views/navigation.h"
#include "views/widgets.h"

namespace suns {
namespace {

constexpr int home_system = 1;
constexpr double dot_radius = 6;
constexpr double pick_reach = 40;

/// Each system is chained to the one before it, if that lies near.
void draw_links(Canvas& canvas, bool portrait) {
    const double longest = portrait ? 200 : 350;
    const double width = portrait ? 1 : 3;
    // Starts at 2 because each step also looks up the system before it.
    for (int system = 2; system <= system_count; ++system) {
        const Vec2 from = constellation(system - 1, portrait);
        const Vec2 to = constellation(system, portrait);
        if (within(from, to, longest)) canvas.line(from, to, width, {colors::white});
    }
}

void draw_systems(Canvas& canvas, bool portrait) {
    for (int system = 1; system <= system_count; ++system) {
        canvas.disc(constellation(system, portrait), dot_radius, {system == home_system ? colors::red : colors::white});
    }
}

void draw_names(World& world, Canvas& canvas) {
    std::vector<MapLabel> names;
    names.reserve(system_count);
    for (int system = 1; system <= system_count; ++system) {
        names.push_back(
            {constellation(system, world.view.portrait), star_name(system), world.grid[system].second_color()});
    }
    draw_map_labels(world, canvas, names);
}

/// Of two systems within reach, the one with the higher number is entered.
void pick_system(World& world) {
    // Counts down and returns at the first hit, so one release opens at most one system.
    for (int system = system_count; system >= 1; --system) {
        const Vec2 at = constellation(system, world.view.portrait);
        if (world.touch().released_near(at, pick_reach)) return open_system(world, system);
    }
}

}  // namespace

void run_galaxy_map(World& world, Canvas& canvas) {
    // The backdrop goes first because it would cover the rest, and the links come before the dots
    // that sit on their ends. Picking comes last, once the frame has been drawn for the view it
    // began with.
    canvas.surface(world.scenery.backdrop);
    draw_links(canvas, world.view.portrait);
    draw_systems(canvas, world.view.portrait);
    draw_names(world, canvas);
    pick_system(world);
}

}  // namespace suns
