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
void share_out_all_work(Random& random, Planet home) {
    home.resource_gauge() = random.one_of({0.0, random.whole(20, 82)});
    home.ship_gauge() = random.whole(0, 100 - home.resource_gauge());
    home.research_gauge() = random.one_of({0.0, random.whole(0, 100 - home.resource_gauge() - home.ship_gauge())});
    home.defence_gauge() = 100 - sum_of(home.gauges().first<3>());
}

/// Gives the seconds of work: twice those elapsed for as long as the engine has anti-matter for each of them.
double run_engine(bool& engine_on, Planet home, double catch_up_seconds) {
    if (home.antimatter() < catch_up_seconds) engine_on = false;
    if (!engine_on) return catch_up_seconds;
    home.antimatter() -= catch_up_seconds;
    return 2 * catch_up_seconds;
}

/// Gives the number built.
int build_ships(WorkReport& report, Planet home, double seconds) {
    int ships_built = 0;
    for (; ships_built < seconds / seconds_per_ship; ++ships_built) {
        const Work work = build_ship(home);
        report.note(StatKind::ships, work);
        if (work != Work::paid) break;
    }
    return ships_built;
}

/// Gives the ships lost.
double suffer_attack(PlayerId player, Planet home, double catch_up_seconds) {
    if (home.attack_fleet_total() <= harmless_fleet || home.ship_total() <= harmless_fleet) return 0;
    const double units = std::floor(catch_up_seconds / seconds_per_battle_unit);
    shorten_countdown(home, std::floor(catch_up_seconds / seconds_per_countdown_pass));
    const double ships_lost = home.attack_countdown() <= 0 ? fight_unseen(home, units, home.attack_fleet_total()) : 0;
    home.ship_total() = sum_of(home.ships());
    if (home.attacker() == player) pay_for_attack(home, units);
    return ships_lost;
}

/// `catch_up_seconds` is the time to make up for, in seconds.
void catch_up_home(const RowPassContext& pass, WorkReport& report, Planet home, double catch_up_seconds) {
    pass.settings.last_catch_up = pass.post.clock.now();
    advance_colonisations(pass, catch_up_seconds);
    if (home.owner() != pass.player()) {
        share_out_all_work(pass.random(), home);
        report.shared_out = true;
    }

    const double seconds_of_work = run_engine(pass.economy.engine_on, home, catch_up_seconds);
    const double gathered = produce(home, seconds_of_work);
    const int built = build_ships(report, home, seconds_of_work);
    const double lost = suffer_attack(pass.player(), home, catch_up_seconds);
    keep_threat_alive(home);

    Notifications& banner = pass.notifications;
    if (seconds_of_work > shortest_absence && gathered > 0) banner.add(gathered, InfoKind::gathered, home_row);
    if (catch_up_seconds <= shortest_absence) return;
    banner.add(built, InfoKind::built, home_row);
    if (lost > 0) banner.add(lost, InfoKind::lost, home_row);
}

}  // namespace

WorkReport run_home_planet(const RowPassContext& pass) {
    WorkReport report{.planet = home_row};
    const Planet home = pass.grid.home();
    ++home.antimatter();
    if (!home.is_intact()) return report;

    const double now = pass.post.clock.now();
    const double elapsed = seconds_since(home.date(), now);
    if (elapsed > 1) catch_up_home(pass, report, home, elapsed > longest_catch_up ? seconds_per_day : elapsed);
    home.date() = now * stamps_per_day;

    report.note(StatKind::research, research(home));
    report.note(StatKind::defence, build_defences(home));
    return report;
}

}  // namespace suns
