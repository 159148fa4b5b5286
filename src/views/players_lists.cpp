/*
 * Hands a ready carrier to the open tab's list and returns at once, so that the waiting text is
 * never written over a list; that text stands at height 50 in both branches.
 */
#include "views/players_lists.h"

#include "views/chat_tabs.h"
#include "views/score_lists.h"

namespace suns {

void draw_players_lists(World& world, const Carrier& carrier, Canvas& canvas) {
    constexpr Vec2 list_corner{0, 50};
    const TextStyle waiting{.color = colors::black};
    if (world.menus.menuplanet3 == OnlineTab::scorestab) {
        if (carrier.is_ready()) return draw_text_highscore(world, canvas, carrier);
        canvas.text({world.camera.room.x / 2 - 110, list_corner.y}, carrier.text, waiting);
    } else {
        if (carrier.is_ready()) return draw_text_chat(world, canvas, carrier);
        canvas.text(list_corner, carrier.text, waiting);
    }
}

}  // namespace suns
