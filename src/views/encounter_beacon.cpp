/*
 * Animates a marker where the viewed planet has a waiting encounter, and draws nothing otherwise.
 */
#include "views/encounter_beacon.h"

#include "economy/encounter.h"
#include "galaxy/images.h"

namespace suns {

void draw_encounter_beacon(World& world, Canvas& canvas) {
    const std::optional<Vec2> point = waiting_encounter(world.placing(), world.viewed_planet(), world.player.id);
    if (!point) return;

    constexpr double frame_count = 8;
    View& view = world.view;
    // A frame lasts about 20 calls, and the remainder keeps the cast below within 0 to 7.
    view.beacon_frame = std::fmod(view.beacon_frame + 0.05, frame_count);
    canvas.image(beacon_image, static_cast<int>(view.beacon_frame), *point,
                 {.scale = 1.5 * world.scale(), .tint = view.first_color});
}

}  // namespace suns
