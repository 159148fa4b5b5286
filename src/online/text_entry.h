#pragma once

#include <optional>

#include "galaxy/world.h"
#include "platform/text_dialog.h"

// The typed text is the player's new name, his guild's new name, or with neither edit under way a chat message. The
// name being edited follows the typing frame by frame; Enter or the text dialog's answer commits it, or sends the
// message.

namespace suns {

/// "Change Name": the next typed text becomes the player's name.
void start_name_edit(World& world);

/// "Change guild name": the player renames the guild of his own, which he rejoins.
void start_guild_name_edit(World& world);

/// The controller's step: the edited name follows the typing. An edit left with the players' menu is given up.
void carry_live_text(World& world);

/// Enter, or the dialog's confirmed answer: commits a pending edit; in the players' menu also sends a chat message,
/// pushes the score and asks for the list again.
void commit_or_send(World& world);

/// The dialog's answer of any kind.
void take_dialog_answer(World& world, const TextAnswer& answer);

/// Puts back the names from before any edit under way, and ends it.
void give_up_edits(World& world);

}  // namespace suns
