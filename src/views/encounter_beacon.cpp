#include "views/encounter_beacon.h"

#include "economy/encounter.h"
#include "galaxy/images.h"

namespace suns {

void draw_encounter_beacon(World& world, Canvas& canvas) {
    const std::optional<Vec2> point = waiting_encounter(world);
    if (!point) return;

    constexpr double frame_count = 8;
    View& view = world.view;
    view.subevent = std::fmod(view.subevent + 0.05, frame_count);
    canvas.image(spr_event, static_cast<int>(view.subevent), *point,
                 {.scale = 1.5 * world.scale(), .tint = view.planetarycolor});
}

}  // namespace suns
