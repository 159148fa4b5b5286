/*
 * Keeps one request outstanding and files its answer in the carrier. make_carrier settles whether
 * that request serves a list or the sweep, take_answer accepts the answer by its id, and
 * sweep_step merges an accepted planet and asks for the next row. The carrier's text doubles as
 * state: asking for a row sets text_sweeping, an accepted answer sets text_ready, and the sweep
 * moves only when ready. The sweep's position lives in the SectorLink, so a new sweep carrier
 * resumes where the last one stood. Dismissal only raises a flag there; nothing here destroys the
 * carrier.
 */
#include "online/carrier.h"

#include "galaxy/row_write.h"
#include "online/merge.h"

namespace suns {
namespace {

constexpr int listed_scores = 10;

// Clears the written mark as it asks, so that only writes made after this request can make its
// answer stale. The new text also ends the ready state, which keeps sweep_step from merging the
// previous answer a second time.
void ask_for_sweep_row(Requests& requests, SectorLink& sector, Carrier& carrier) {
    sector.sweep_row_written = false;
    carrier.awaited_request = requests.get_planet(sector.sweep_row);
    carrier.awaited = Awaited::planet;
    carrier.text = text_sweeping;
}

void await(Carrier& carrier, RequestId request, Awaited awaited) {
    carrier.awaited_request = request;
    carrier.awaited = awaited;
}

/// Each reading request takes the place of the one before, so the last one posted is the one awaited.
void ask_for_list(const CarrierContext& context, Carrier& carrier) {
    Requests& requests = context.requests;
    const Menus& menus = context.menus;
    const PlayerId player = context.player.id;
    switch (menus.tab) {
        case OnlineTab::scores:
            await(carrier, requests.get_scores(menus.sort, carrier.player, listed_scores), Awaited::scores);
            break;
        case OnlineTab::global_chat:
            await(carrier, requests.get_chat(player, ChatChannel::global_chat), Awaited::chat);
            break;
        case OnlineTab::private_chat:
            await(carrier, requests.get_chat(player, ChatChannel::private_chat), Awaited::chat);
            break;
        case OnlineTab::guild:
            if (menus.guild_panel == GuildPanel::guild_chat) {
                await(carrier, requests.get_chat(player, ChatChannel::guild_chat), Awaited::chat);
            }
            break;
    }
    // Tested outside the switch, so an open member panel is asked for on whichever tab is showing
    // and displaces that tab's own request.
    if (menus.guild_panel == GuildPanel::members) {
        await(carrier, requests.get_guild_members(context.player.guild), Awaited::members);
    }
}

/// Asks again for what the carrier waits for. A list carrier keeps saying that the connection failed until its list
/// comes.
void ask_again(const CarrierContext& context, Carrier& carrier) {
    if (carrier.kind == CarrierKind::sweep) return ask_for_sweep_row(context.requests, context.sector, carrier);
    ask_for_list(context, carrier);
}

/// The frames to wait after so many failures in a row.
int pause_after(int failures) {
    int pause = first_pause_after_failure;
    for (int failure = 1; failure < failures && pause < longest_pause_after_failure; ++failure) pause *= 2;
    return std::min(pause, longest_pause_after_failure);
}

// The timer belongs to the carrier, so each new carrier gives the menu the full first_menu_timeout
// again. It is set anew before the overlay is looked at, and so keeps running when there is no
// menu to close.
void run_menu_timeout(const CarrierContext& context, Carrier& carrier) {
    if (!carrier.menu_timeout.tick()) return;
    carrier.menu_timeout.set(later_menu_timeout);
    if (context.menus.overlay != Overlay::players_menu) return;
    context.menus.overlay = Overlay::none;
    context.notifications.add(" ", InfoKind::players_menu_closed, home_row);
    dismiss_carrier(context.sector);
}

// Highscores and guild members come in the same record form and share one vector. A planet is left
// as text for sweep_step to parse.
void read_list(Carrier& carrier) {
    if (carrier.awaited == Awaited::chat) {
        carrier.messages = read_chat_records(carrier.accepted_answer);
    } else if (carrier.awaited != Awaited::planet) {
        carrier.scores = read_score_records(carrier.accepted_answer);
    }
}

}  // namespace

Carrier make_carrier(const CarrierContext& context) {
    Carrier carrier{.player = context.player.id, .on_own_sector = context.on_own_sector};
    if (context.menus.overlay == Overlay::players_menu) {
        carrier.kind = CarrierKind::list;
        // Posted ahead of the list request. Its id is not kept, so the carrier does not wait for
        // its answer.
        if (context.menus.tab == OnlineTab::scores) push_score(context.requests, context.player, context.scores);
        ask_for_list(context, carrier);
    } else {
        carrier.kind = CarrierKind::sweep;
        ask_for_sweep_row(context.requests, context.sector, carrier);
    }
    return carrier;
}

void take_answer(Carrier& carrier, const HttpAnswer& answer) {
    // A carrier that awaits nothing holds RequestId::none, which must not match an answer bearing
    // the same value. A non-zero status leaves the awaited id in place, so a later answer to that
    // request is still taken.
    if (answer.id != carrier.awaited_request || answer.id == RequestId::none || answer.status != 0) return;
    if (answer.result.empty() || answer.result == io_exception) {
        carrier.text = carrier.on_own_sector ? text_own_sector_closed : text_no_connection;
        carrier.accepted_answer.clear();
        // Counted before the pause is worked out, so the first failure passes 1 and not 0.
        carrier.ask_again.set(pause_after(++carrier.failures));
        return;
    }
    carrier.failures = 0;
    carrier.text = text_ready;
    carrier.accepted_answer = answer.result;
    read_list(carrier);
}

void run_carrier_timers(const CarrierContext& context, Carrier& carrier) {
    run_menu_timeout(context, carrier);
    // The menu timeout runs first because it may dismiss the carrier, and a dismissed carrier must
    // post nothing more. The tick stands first in the condition so that the timer counts down
    // either way.
    if (carrier.ask_again.tick() && !context.sector.carrier_dismissed) ask_again(context, carrier);
}

bool carrier_draws(Menus& menus, SectorLink& sector, const Carrier& carrier) {
    // Without this reset ask_for_list would go on fetching members on every other tab.
    if (menus.tab != OnlineTab::guild && menus.guild_panel == GuildPanel::members) {
        menus.guild_panel = GuildPanel::guild_chat;
        dismiss_carrier(sector);
    }
    if (carrier.kind == CarrierKind::list && menus.overlay != Overlay::players_menu) {
        dismiss_carrier(sector);
        return false;
    }
    return true;
}

WorkReport sweep_step(const MergeContext& merge, Carrier& carrier) {
    WorkReport report;
    if (carrier.kind != CarrierKind::sweep || !carrier.is_ready()) return report;
    Requests& requests = merge.post.requests;
    SectorLink& sector = merge.post.sector;
    // This game has written the row since it asked, or is about to: what came back would undo that.
    if (sweep_answer_is_outdated(sector)) {
        // With a limit of three, the first two stale answers ask for the same row again; the third
        // falls through unmerged, and the sweep moves on.
        if (++carrier.outdated_answers < most_outdated_answers) {
            ask_for_sweep_row(requests, sector, carrier);
            return report;
        }
    } else if (sector.sweep_row != home_row) {
        report = merge_swept_planet(merge, read_planet_record(carrier.accepted_answer));
    }
    carrier.outdated_answers = 0;
    // Moved only after the merge, which finds its planet through sweep_row, and before the next
    // request, which reads the same cursor.
    sector.sweep_row = next_row(sector.sweep_row);
    if (sector.sweep_row >= loaded_row) sector.sector_loaded = true;
    ask_for_sweep_row(requests, sector, carrier);
    return report;
}

void push_score(Requests& requests, const Identity& player, const Scores& scores) {
    // With no ships counted nothing is sent, so a changed name or guild does not reach the sector
    // through this call either.
    if (scores.valid.ships <= 0) return;
    requests.update_score({.name = player.name,
                           .score = scores.total,
                           .id = player.id,
                           .resources = scores.valid.resources,
                           .ship = scores.valid.ships,
                           .research = scores.valid.research,
                           .defence = scores.valid.defence,
                           .guild_name = player.guild_name,
                           .guild = player.guild,
                           .rank = player.rank});
}

}  // namespace suns
