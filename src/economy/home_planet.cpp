#include "economy/home_planet.h"

#include "economy/attrition.h"
#include "economy/colonisation.h"
#include "economy/work.h"
#include "galaxy/date_stamp.h"

namespace suns {
namespace {

constexpr double longest_catch_up = 7 * seconds_per_day;  ///< A longer absence counts as one day.
constexpr double shortest_absence = 500;                  ///< Seconds beyond which the banner tells what happened.
constexpr double seconds_per_ship = 10;
constexpr double seconds_per_battle_unit = 60;
constexpr double seconds_per_countdown_pass = 100;

/// On a home planet that is not the player's, as when the two save files come from different games.
void share_out_all_work(World& world, Planet home) {
    Random& random = world.random;
    if (world.view.planet_on_view == home_row) world.menus.free_share = 0;
    home.resource_gauge() = random.one_of({0.0, random.whole(20, 82)});
    home.ship_gauge() = random.whole(0, 100 - home.resource_gauge());
    home.research_gauge() = random.one_of({0.0, random.whole(0, 100 - home.resource_gauge() - home.ship_gauge())});
    home.defence_gauge() = 100 - sum_of(home.gauges().first<3>());
}

/// Gives the seconds of work: twice those elapsed for as long as the engine has anti-matter for each of them.
double run_engine(bool& engine_on, Planet home, double rattrapage) {
    if (home.antimatter() < rattrapage) engine_on = false;
    if (!engine_on) return rattrapage;
    home.antimatter() -= rattrapage;
    return 2 * rattrapage;
}

/// Gives the number built.
int build_ships(World& world, Planet home, double seconds) {
    int nbrshipbuild = 0;
    for (; nbrshipbuild < seconds / seconds_per_ship; ++nbrshipbuild) {
        const Work work = build_ship(home);
        flash_gauge(world, home, StatKind::ships, work);
        if (work != Work::paid) break;
    }
    return nbrshipbuild;
}

/// Gives the ships lost.
double suffer_attack(World& world, Planet home, double rattrapage) {
    if (home.attack_fleet_total() <= harmless_fleet || home.ship_total() <= harmless_fleet) return 0;
    const double units = std::floor(rattrapage / seconds_per_battle_unit);
    shorten_countdown(home, std::floor(rattrapage / seconds_per_countdown_pass));
    const double shiploose = home.attack_countdown() <= 0 ? fight_unseen(home, units, home.attack_fleet_total()) : 0;
    home.ship_total() = sum_of(home.ships());
    if (home.attacker() == world.player.id) pay_for_attack(home, units);
    return shiploose;
}

/// `rattrapage` is the time to make up for, in seconds.
void catch_up_home(World& world, Units& units, Planet home, double rattrapage) {
    world.settings.last_catch_up = world.platform.clock.now();
    advance_colonisations(world, units, rattrapage);
    if (home.owner() != world.player.id) share_out_all_work(world, home);

    const double seconds_of_work = run_engine(world.economy.engine_on, home, rattrapage);
    const double gathered = produce(home, seconds_of_work);
    const int built = build_ships(world, home, seconds_of_work);
    const double lost = suffer_attack(world, home, rattrapage);
    keep_threat_alive(home);

    Notifications& banner = world.notifications;
    if (seconds_of_work > shortest_absence && gathered > 0) banner.scr_addinfo(gathered, InfoKind::gathered, home_row);
    if (rattrapage <= shortest_absence) return;
    banner.scr_addinfo(built, InfoKind::built, home_row);
    if (lost > 0) banner.scr_addinfo(lost, InfoKind::lost, home_row);
}

}  // namespace

void run_home_planet(World& world, Units& units) {
    const Planet home = world.grid.home();
    ++home.antimatter();
    if (!home.is_intact()) return;

    const double now = world.platform.clock.now();
    const double elapsed = seconds_since(home.date(), now);
    if (elapsed > 1) catch_up_home(world, units, home, elapsed > longest_catch_up ? seconds_per_day : elapsed);
    home.date() = now * stamps_per_day;

    flash_gauge(world, home, StatKind::research, research(home));
    flash_gauge(world, home, StatKind::defence, build_defences(home));
}

}  // namespace suns
