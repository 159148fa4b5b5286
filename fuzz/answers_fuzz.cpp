// What the game reads from its sector's answers. The first byte picks the request that the answer is taken for: a
// planet of the sweep, whose record is merged, caught up and drawn, or one of the players' lists, which is drawn.

#include <cstdint>

#include "online/merge.h"
#include "support/test_game.h"
#include "views/galaxy_map.h"
#include "views/players_menu.h"
#include "views/rule_contexts.h"
#include "views/system_view.h"

namespace suns {
namespace {

constexpr Row first_planet_row = 10;
constexpr Row last_planet_row = 498;

/// The planet of this row takes the answer and is drawn in its system and on the map; then all is put back.
void merge_planet(TestGame& game, Row row, std::string_view answer) {
    World& world = game.world();
    const Controller before = world;
    std::optional<PlanetRecord> record = read_planet_record(answer);
    if (record) record->id = row;  // A wrong row is only compared and dropped.
    world.sector.sweep_row = row;
    merge_swept_planet(merge_context(world), record);

    const Planet planet = world.grid[row];
    world.view.system_on_view = planet.star_system();
    world.view.planet_on_view = row;
    Canvas canvas;
    run_system_view(world, canvas);
    run_galaxy_map(world, canvas);
    static_cast<Controller&>(world) = before;
}

struct ListTab {
    OnlineTab tab;
    Awaited awaited;
    GuildPanel guild_panel;
};

constexpr std::array<ListTab, 4> list_tabs{{
    {OnlineTab::scores, Awaited::scores, GuildPanel::guild_chat},
    {OnlineTab::global_chat, Awaited::chat, GuildPanel::guild_chat},
    {OnlineTab::private_chat, Awaited::chat, GuildPanel::guild_chat},
    {OnlineTab::guild, Awaited::members, GuildPanel::members},
}};

void draw_list(TestGame& game, const ListTab& list, std::string_view answer) {
    World& world = game.world();
    const Menus before = world.menus;
    world.menus.overlay = Overlay::players_menu;
    world.menus.tab = list.tab;
    world.menus.guild_panel = list.guild_panel;

    Carrier carrier{.kind = CarrierKind::list, .awaited_request = RequestId{1}, .awaited = list.awaited};
    take_answer(carrier, {.id = RequestId{1}, .status = 0, .result = std::string(answer)});
    Canvas canvas;
    draw_players_lists(world, carrier, canvas);
    world.menus = before;
}

}  // namespace
}  // namespace suns

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace suns;
    static TestGame game;
    game.network.records = false;
    if (size < 2) return 0;
    const std::string_view answer(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::size_t choice = data[0] % (list_tabs.size() + 1);
    if (choice == list_tabs.size()) {
        merge_planet(game, first_planet_row + data[1] % (last_planet_row - first_planet_row + 1), answer);
    } else {
        draw_list(game, list_tabs[choice], answer);
    }
    return 0;
}
