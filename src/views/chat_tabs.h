#pragma once

#include "galaxy/world.h"
#include "online/carrier.h"

namespace suns {

/// `draw_chat`: the messages of the open chat tab, with the bar that sends one, and on the guild tab the guild
/// panel (invitation, guild name, leaving, members).
void draw_chat(World& world, Canvas& canvas, const Carrier& carrier);

/// What one line of a chat list says.
std::string message_line(const ChatRecord& message);

}  // namespace suns
