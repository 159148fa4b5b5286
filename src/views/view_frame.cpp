/*
 * Drives the views frame by frame: it fits the room to the window and level, moves the camera,
 * follows the pointer and runs the view of the current level. The backdrop links these steps,
 * since a change of room discards it and the same frame then paints a new one instead of running a
 * view. Views change the level themselves, and the later checks of the frame act on the new value.
 */
#include "views/view_frame.h"

#include "galaxy/images.h"
#include "galaxy/sounds.h"
#include "views/backdrop.h"
#include "views/camera_controls.h"
#include "views/galaxy_map.h"
#include "views/gestures.h"
#include "views/navigation.h"
#include "views/planet_view.h"
#include "views/ring.h"
#include "views/screen_modes.h"
#include "views/star_view.h"
#include "views/system_view.h"
#include "views/widgets.h"

namespace suns {
namespace {

constexpr int galaxy_map_mode = 1;  ///< The room that the systems' places are laid out for.
constexpr int loading_step_frames = 20;

void lay_out_room(World& world) {
    View& view = world.view;
    const bool portrait = world.platform.window.is_portrait();
    const auto mode =
        screen_mode(view.level == ViewLevel::galaxy ? galaxy_map_mode : world.settings.screen_mode_number);
    // Without a matching mode the present room stays, though a turn of the window is still taken
    // up below.
    const Vec2 room = mode ? mode->room(portrait) : world.camera.room;
    if (room == world.camera.room && portrait == view.portrait) return;

    view.portrait = portrait;
    world.camera.room = room;
    // The camera sees the room divided by the zoom: 1920 by 1080 at factor 2 covers 960 by 540.
    world.camera.size = room / world.zoom.factor;
    // Neither fits another room.
    world.scenery.backdrop.reset();
    world.effects.orbit_trails.clear();
}

void run_close_view(World& world, Units& units, Canvas& canvas) {
    View& view = world.view;
    view.shows_star ? run_star_view(world, canvas) : run_planet_view(world, units, canvas);
    if (!back_button(world, canvas, back_to_system)) return;
    // `system_on_view` is the star's own row, so the planet just left does not remain the one on
    // view.
    view.planet_on_view = view.system_on_view;
    open_system(world, view.system_on_view);
}

/// A view that leads inward hands the rest of the frame, and the same release, to the next.
void run_levels(World& world, Units& units, Canvas& canvas) {
    // The level is read anew at each call. A release that opens a planet from the system map
    // therefore reaches the close view within this frame; a value stored beforehand would delay
    // it.
    const auto shows = [&](ViewLevel level) { return world.view.level == level; };
    if (shows(ViewLevel::galaxy)) run_galaxy_map(world, canvas);
    shows(ViewLevel::system) ? run_system_view(world, canvas) : world.effects.orbit_trails.clear();
    if (shows(ViewLevel::planet)) run_close_view(world, units, canvas);
}

}  // namespace

// The room must be laid out first, because doing so may discard the backdrop.
void start_views(World& world) {
    lay_out_room(world);
    roll_default_ring(world.scenery, world.random);
    make_backdrop(world);
}

void silence_maps(World& world) {
    if (world.view.level == ViewLevel::planet) return;
    for (const Sound* warp : {&trade_warp_sound, &wave_warp_sound}) {
        if (world.platform.audio.is_playing(*warp)) world.platform.audio.stop(*warp);
    }
}

void run_view_frame(World& world, Units& units, Canvas& canvas) {
    Timers& timers = world.timers;
    // The timer is set again whenever it has run out, so it repeats in rounds of 20 frames until
    // the sector is loaded.
    if (!world.sector.sector_loaded && !timers.loading_icon.is_running()) timers.loading_icon.set(loading_step_frames);
    lay_out_room(world);
    steer_camera(world);

    // Cleared ahead of the early return, so that a frame spent painting the backdrop leaves no
    // stale tracking behind.
    world.pointer.is_tracked = false;
    if (!world.scenery.backdrop) return make_backdrop(world);
    track_pointer(world);
    if (!timers.generator.is_running()) run_levels(world, units, canvas);
}

void draw_view_controls(const World& world, Canvas& canvas) {
    draw_gestures(world, canvas);
    if (!world.sector.sector_loaded) {
        canvas.image(loading_image, 0, world.camera.room - Vec2{100, 100},
                     {.scale = 0.4, .angle = world.view.loading_angle});
    }
    draw_camera_controls(world, canvas);
}

}  // namespace suns
