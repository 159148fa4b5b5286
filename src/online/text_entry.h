#pragma once

#include <optional>

#include "galaxy/controller.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/text_dialog.h"
#include "protocol/requests.h"

// The typed text is the player's new name, his guild's new name, or with neither edit under way a chat message. The
// name being edited follows the typing frame by frame; Enter or the text dialog's answer commits it, or sends the
// message.

namespace suns {

/// What the text entry reads and changes: the dialog and the typed text, the edits under way, the player's names, the
/// open tab, and what a send posts.
struct TextEntryContext {
    TextDialog& dialog;
    TypedText& typed;
    TextEntry& entry;
    Identity& player;
    const Menus& menus;
    Requests& requests;
    SectorLink& sector;  ///< Whose carrier a send dismisses.
    const Scores& scores;
    const Clock& clock;
};

/// "Change Name": the next typed text becomes the player's name.
void start_name_edit(const TextEntryContext& editing);

/// "Change guild name": the player renames the guild of his own, which he rejoins.
void start_guild_name_edit(const TextEntryContext& editing);

/// The controller's step: the edited name follows the typing. An edit left with the players' menu is given up.
void carry_live_text(const TextEntryContext& editing);

/// Enter, or the dialog's confirmed answer: commits a pending edit; in the players' menu also sends a chat message,
/// pushes the score and asks for the list again.
void commit_or_send(const TextEntryContext& editing);

/// The dialog's answer of any kind.
void take_dialog_answer(const TextEntryContext& editing, const TextAnswer& answer);

/// Puts back the names from before any edit under way, and ends it.
void give_up_edits(const TextEntryContext& editing);

}  // namespace suns
