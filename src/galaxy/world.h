#pragma once

#include "galaxy/controller.h"
#include "galaxy/placing.h"
#include "galaxy/row_write.h"
#include "galaxy/sounds.h"
#include "platform/platform.h"
#include "platform/text_dialog.h"
#include "protocol/requests.h"

namespace suns {

/// The controller's state within reach of the services that its handlers use.
struct World : Controller {
    World(Controller state, const Platform& services);

    Platform platform;
    Random& random;
    Requests requests;

    Input input;  ///< This frame's, without what the text dialog took.
    TypedText typed;
    TextDialog dialog;

    Planet viewed_planet() { return grid[view.planet_on_view]; }

    RowPost row_post() { return {requests, sector, player, platform.clock}; }
    Placing placing() { return {random, view, camera}; }
    BattleSounds battle_sounds() { return {platform.audio, view}; }

    /// The factor of every size, speed and most distances in the planet view.
    double scale() const { return view.planet_scale; }

    /// Where every planet stands.
    Vec2 centre() const { return camera.room_centre(); }

    /// This frame's presses and releases, at the place where the pointer was last held.
    Touch touch() const { return {pointer.held_at, input.pointer.pressed, input.pointer.held, input.pointer.released}; }
};

}  // namespace suns
