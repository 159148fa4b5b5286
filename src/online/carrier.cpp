#include "online/carrier.h"

#include "galaxy/row_write.h"
#include "online/merge.h"

namespace suns {
namespace {

constexpr int listed_scores = 10;

void ask_for_sweep_row(World& world, Carrier& carrier) {
    world.sector.sweep_row_written = false;
    carrier.get_highscores = world.requests.get_planet(world.sector.buildaffect2);
    carrier.awaited = Awaited::planet;
    carrier.text = text_sweeping;
}

void await(Carrier& carrier, RequestId request, Awaited awaited) {
    carrier.get_highscores = request;
    carrier.awaited = awaited;
}

/// Each reading request takes the place of the one before, so the last one posted is the one awaited.
void ask_for_list(World& world, Carrier& carrier) {
    Requests& requests = world.requests;
    const PlayerId player = world.player.idfixe;
    switch (world.menus.menuplanet3) {
        case OnlineTab::scorestab:
            await(carrier, requests.get_scores(world.menus.modetri, carrier.player_name, listed_scores),
                  Awaited::scores);
            break;
        case OnlineTab::globaltab:
            await(carrier, requests.get_chat(player, ChatChannel::globalchat), Awaited::chat);
            break;
        case OnlineTab::privatetab:
            await(carrier, requests.get_chat(player, ChatChannel::privatechat), Awaited::chat);
            break;
        case OnlineTab::guildtab:
            if (world.menus.guildchannel == GuildPanel::guildchatpanel) {
                await(carrier, requests.get_chat(player, ChatChannel::guildchat), Awaited::chat);
            }
            break;
    }
    if (world.menus.guildchannel == GuildPanel::memberlistpanel) {
        await(carrier, requests.get_listguild(world.player.idguild), Awaited::members);
    }
}

/// Asks again for what the carrier waits for. A list carrier keeps saying that the connection failed until its list
/// comes.
void ask_again(World& world, Carrier& carrier) {
    if (carrier.kind == CarrierKind::sweepcarrier) return ask_for_sweep_row(world, carrier);
    ask_for_list(world, carrier);
}

/// The frames to wait after so many failures in a row.
int pause_after(int failures) {
    int pause = first_pause_after_failure;
    for (int failure = 1; failure < failures && pause < longest_pause_after_failure; ++failure) pause *= 2;
    return std::min(pause, longest_pause_after_failure);
}

void run_menu_timeout(World& world, Carrier& carrier) {
    if (!carrier.menu_timeout.tick()) return;
    carrier.menu_timeout.set(later_menu_timeout);
    if (world.menus.menuplanet != Overlay::playersmenu) return;
    world.menus.menuplanet = Overlay::nooverlay;
    world.obj_info.scr_addinfo(" ", InfoKind::infoplayersmenu, home_row);
    dismiss_carrier(world);
}

void read_list(Carrier& carrier) {
    if (carrier.awaited == Awaited::chat) {
        carrier.messages = read_chat_records(carrier.text2);
    } else if (carrier.awaited != Awaited::planet) {
        carrier.scores = read_score_records(carrier.text2);
    }
}

}  // namespace

Carrier make_carrier(World& world) {
    Carrier carrier{.player_name = world.player.idfixe};
    if (world.menus.menuplanet == Overlay::playersmenu) {
        carrier.kind = CarrierKind::listcarrier;
        if (world.menus.menuplanet3 == OnlineTab::scorestab) push_score(world);
        ask_for_list(world, carrier);
    } else {
        carrier.kind = CarrierKind::sweepcarrier;
        ask_for_sweep_row(world, carrier);
    }
    return carrier;
}

void take_answer(Carrier& carrier, const HttpAnswer& answer) {
    if (answer.id != carrier.get_highscores || answer.id == RequestId::none || answer.status != 0) return;
    if (answer.result.empty() || answer.result == io_exception) {
        carrier.text = text_no_connection;
        carrier.text2.clear();
        carrier.ask_again.set(pause_after(++carrier.failures));
        return;
    }
    carrier.failures = 0;
    carrier.text = text_ready;
    carrier.text2 = answer.result;
    read_list(carrier);
}

void run_carrier_timers(World& world, Carrier& carrier) {
    run_menu_timeout(world, carrier);
    if (carrier.ask_again.tick() && !world.sector.carrier_dismissed) ask_again(world, carrier);
}

bool carrier_draws(World& world, const Carrier& carrier) {
    Menus& menus = world.menus;
    if (menus.menuplanet3 != OnlineTab::guildtab && menus.guildchannel == GuildPanel::memberlistpanel) {
        menus.guildchannel = GuildPanel::guildchatpanel;
        dismiss_carrier(world);
    }
    if (carrier.kind == CarrierKind::listcarrier && menus.menuplanet != Overlay::playersmenu) {
        dismiss_carrier(world);
        return false;
    }
    return true;
}

void sweep_step(World& world, Carrier& carrier) {
    if (carrier.kind != CarrierKind::sweepcarrier || !carrier.is_ready()) return;
    SectorLink& sector = world.sector;
    // This game has written the row since it asked, or is about to: what came back would undo that.
    if (sweep_answer_is_outdated(sector)) return ask_for_sweep_row(world, carrier);

    if (sector.buildaffect2 != home_row) scr_datephp(world, read_planet_record(carrier.text2));
    sector.buildaffect2 = next_row(sector.buildaffect2);
    if (sector.buildaffect2 >= loaded_row) sector.phpload = true;
    ask_for_sweep_row(world, carrier);
}

void push_score(World& world) {
    const Scores& scores = world.scores;
    if (scores.valid.ships <= 0) return;
    const Identity& player = world.player;
    world.requests.update_score({.name = player.name,
                                 .score = scores.scoretotal,
                                 .id = player.idfixe,
                                 .ress = scores.valid.ress,
                                 .ship = scores.valid.ships,
                                 .science = scores.valid.science,
                                 .def = scores.valid.def,
                                 .guildname = player.idguildname,
                                 .guildid = player.idguild,
                                 .grade = player.grade});
}

}  // namespace suns
