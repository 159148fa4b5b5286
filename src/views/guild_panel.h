#pragma once

#include "galaxy/world.h"
#include "views/widgets.h"

// Under a chat list lies a panel of bands: the send bar on every chat tab, and on the guild tab three more for the
// guild itself: its invitation, its name, and the choice between its channel and its list of members.

namespace suns {

/// The heights of the lower panel, in a room this tall.
struct LowerPanel {
    explicit LowerPanel(double h)
        : top(h / 2.1),
          send_bar(h - h / 2.1),
          invitation(h - h / 2.4),
          guild_name(h - h / 2.8),
          toggle(h - h / 3.4),
          rename_touch(h - h / 2.7 - 10) {}

    double top;
    double send_bar;
    double invitation;
    double guild_name;
    double toggle;
    double rename_touch;
};

/// The band of the lower panel that a touch works, if any.
enum class PanelZone { none, send_bar, invitation, guild_name, toggle };

/// The texts of the guild's three bands.
void draw_guild_panel(const World& world, Ui& ui, const LowerPanel& panel);

/// Where a touch on the guild-name band is centred: lower while it renames the player's own guild than while it quits
/// another.
double guild_name_touch(const World& world, const LowerPanel& panel);

/// A press on one of the guild's bands: accepts the invitation, renames or quits the guild, or switches the tab between
/// the guild's channel and its members.
void press_guild_band(World& world, PanelZone zone);

}  // namespace suns
