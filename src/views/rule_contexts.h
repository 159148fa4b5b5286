/*
 * Bundles parts of the world into the argument that each kind of rule takes, so a rule is handed
 * only what is listed here. The fields are named in the order of their declarations, as C++
 * demands; a field added to a context belongs at the same place here.
 */
#pragma once

#include "combat/units.h"
#include "economy/row_pass.h"
#include "galaxy/world.h"
#include "online/carrier.h"
#include "online/text_entry.h"

// The rules beneath the views know nothing of the frame's world: these take from it what each kind of rule is given.

namespace suns {

inline RowPassContext row_pass_context(World& world, Units& units) {
    return {.grid = world.grid,
            .units = units,
            .placing = world.placing(),
            .sounds = world.battle_sounds(),
            .post = world.row_post(),
            .notifications = world.notifications,
            .economy = world.economy,
            .scores = world.scores,
            .settings = world.settings};
}

// Takes a single tile field from the economy, where the row pass gets the whole of it.
inline MergeContext merge_context(World& world) {
    return {.grid = world.grid,
            .random = world.random,
            .post = world.row_post(),
            .settings = world.settings,
            .tile_to_change = world.economy.tile_to_change};
}

// Whether the sector is the player's own is worked out at the call, so the context must be built
// anew after the server base changes.
inline CarrierContext carrier_context(World& world) {
    return {.requests = world.requests,
            .sector = world.sector,
            .menus = world.menus,
            .player = world.player,
            .scores = world.scores,
            .notifications = world.notifications,
            .on_own_sector = world.server.base.empty()};
}

inline TextEntryContext text_entry_context(World& world) {
    return {.dialog = world.dialog,
            .typed = world.typed,
            .entry = world.entry,
            .player = world.player,
            .menus = world.menus,
            .requests = world.requests,
            .sector = world.sector,
            .scores = world.scores,
            .clock = world.platform.clock};
}

}  // namespace suns
