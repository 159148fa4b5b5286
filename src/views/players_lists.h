#pragma once

#include "galaxy/world.h"
#include "online/carrier.h"

namespace suns {

/// The carrier's drawing in the players' menu: the open tab's list once it is there, its waiting text until then.
void draw_players_lists(World& world, const Carrier& carrier, Canvas& canvas);

}  // namespace suns
