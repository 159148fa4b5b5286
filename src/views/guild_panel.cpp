/*
 * Shows the guild bands' texts and carries out presses on them. Both hang on one question, whether
 * the player is in their own guild: if so, the bands offer an invitation and a rename, otherwise
 * the current guild's name and the way out. Joining and quitting change the player's identity
 * first and then push the score.
 */
#include "views/guild_panel.h"

#include "online/carrier.h"
#include "online/text_entry.h"
#include "views/players_menu.h"
#include "views/rule_contexts.h"

namespace suns {
namespace {

// A player without another guild counts as a guild of one, whose id is the player's own.
bool is_in_own_guild(const Identity& player) { return player.guild == player.id; }

void accept_invitation(World& world) {
    Identity& player = world.player;
    const std::string& name = player.invited_by_name;
    // An empty name, a single blank and "NONE" all mean that there is no invitation to accept.
    if (name.empty() || name == " " || name == "NONE") return;
    player.guild = player.invited_by;
    player.guild_name = name;
    // Comes after the id and the name are both set, so that the push is handed the new membership.
    push_score(world.requests, world.player, world.scores);
}

void quit_guild(World& world) {
    // Going back to the own id makes the bands offer invitations and renaming again.
    world.player.guild = world.player.id;
    world.player.guild_name.clear();
    push_score(world.requests, world.player, world.scores);
}

}  // namespace

void draw_guild_panel(const World& world, Ui& ui, const LowerPanel& panel) {
    const Identity& player = world.player;
    const Color color = ui.first_color;
    std::string invitation = "GUILD NAME = " + player.guild_name;
    if (is_in_own_guild(player)) {
        invitation = player.invited_by_name.empty() ? "None invitation"
                                                    : "Guild invitation received = " + player.invited_by_name;
    }
    band_text(ui, panel.invitation + 10, invitation, color);
    band_text(ui, panel.guild_name + 10,
              is_in_own_guild(player) ? "CHANGE GUILD NAME = " + player.guild_name : "QUIT GUILD", color);
    const bool is_chat = world.menus.guild_panel == GuildPanel::guild_chat;
    band_text(ui, panel.toggle + 10, is_chat ? "Guild channel" : "List of members", color);
}

double guild_name_touch(const World& world, const LowerPanel& panel) {
    // In a room 1000 tall this gives about 620 for the player's own guild and 633 for another.
    return is_in_own_guild(world.player) ? panel.rename_touch : panel.guild_name - 10;
}

void press_guild_band(World& world, PanelZone zone) {
    switch (zone) {
        case PanelZone::invitation:
            // Does nothing for a member of another guild, who must quit before accepting.
            if (is_in_own_guild(world.player)) accept_invitation(world);
            break;
        case PanelZone::guild_name:
            is_in_own_guild(world.player) ? start_guild_name_edit(text_entry_context(world)) : quit_guild(world);
            break;
        case PanelZone::toggle:
            world.menus.guild_panel =
                world.menus.guild_panel == GuildPanel::guild_chat ? GuildPanel::members : GuildPanel::guild_chat;
            dismiss_carrier(world.sector);
            break;
        case PanelZone::none:
        case PanelZone::send_bar: break;
    }
}

}  // namespace suns
