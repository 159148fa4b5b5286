/*
 * Routes one shared typed text to the player's name, his guild's name or a chat message. The flags
 * name_done and guild_name_done choose: false means that edit is under way. Starting an edit saves
 * the old name, carry_live_text then copies the typing straight into the Identity, and
 * commit_or_send or give_up_edits settles it. Since all three uses share the text, it is cleared
 * whenever one of them ends.
 */
#include "online/text_entry.h"

#include <cmath>

#include "galaxy/date_stamp.h"
#include "online/carrier.h"
#include "protocol/wire.h"

namespace suns {
namespace {

/// What an empty guild name is shown, saved and sent as.
constexpr std::string_view no_guild_name = "None";

// Only the empty text and a single space count as blank; two spaces would be sent.
bool is_blank(std::string_view text) { return text.empty() || text == " "; }

// The scores tab has no channel, so Enter there sends no message, though commit_or_send still
// pushes the score and dismisses the carrier.
std::optional<ChatChannel> channel_of(OnlineTab tab) {
    switch (tab) {
        case OnlineTab::global_chat: return ChatChannel::global_chat;
        case OnlineTab::private_chat: return ChatChannel::private_chat;
        case OnlineTab::guild: return ChatChannel::guild_chat;
        case OnlineTab::scores: break;
    }
    return std::nullopt;
}

/// Where a message on this channel goes: everyone's messages are addressed to their sender.
std::optional<PlayerId> destination_of(const TextEntryContext& editing, ChatChannel channel) {
    switch (channel) {
        case ChatChannel::global_chat: return editing.player.id;
        case ChatChannel::private_chat: return editing.menus.private_recipient;
        case ChatChannel::guild_chat: return editing.player.guild;
    }
    return std::nullopt;
}

/// The list that the controller asks for after a send. Its answer is not read: the next carrier shows the list.
PlayerId chat_reader(const TextEntryContext& editing, ChatChannel channel) {
    switch (channel) {
        case ChatChannel::global_chat: return no_player;
        case ChatChannel::private_chat: return editing.player.id;
        case ChatChannel::guild_chat: return editing.player.guild;
    }
    return no_player;
}

// A blank message or a missing recipient skips only the sending; the text is still cleared and the
// chat still requested.
void send_typed_message(const TextEntryContext& editing, ChatChannel channel) {
    // A reference to the typed text itself, so the clearing below has to wait until the message
    // has been posted.
    const std::string& message = editing.typed.text();
    const std::optional<PlayerId> destination = destination_of(editing, channel);
    if (!is_blank(message) && destination) {
        const double stamp = std::floor(stamp_now(editing.clock));
        editing.requests.send_message(message, *destination, stamp, editing.player.id, "", editing.player.name,
                                      channel);
    }
    editing.typed.clear();
    editing.requests.get_chat(chat_reader(editing, channel), channel);
}

}  // namespace

void start_name_edit(const TextEntryContext& editing) {
    editing.dialog.open({.title = "Change Name", .confirm = "Change", .cancel = "Cancel"});
    editing.typed.clear();
    // Saved only when no edit is pending. If the name was "Old" and "Ne" has been typed, starting
    // again must keep "Old", because the live name is already "Ne".
    if (editing.entry.name_done) editing.entry.name_before = editing.player.name;
    editing.entry.name_done = false;
}

void start_guild_name_edit(const TextEntryContext& editing) {
    Identity& player = editing.player;
    editing.dialog.open({.title = "Change guild name", .confirm = "Change", .cancel = "Cancel"});
    editing.typed.clear();
    if (editing.entry.guild_name_done) editing.entry.guild_name_before = player.guild_name;
    editing.entry.guild_name_done = false;
    // The player's own guild bears his id as its number, so he is back in it before the new name
    // is typed.
    player.guild = player.id;
}

void carry_live_text(const TextEntryContext& editing) {
    TextEntry& entry = editing.entry;
    Identity& player = editing.player;
    if (!entry.name_done) {
        // Both edits would read the same typed text, so a name edit under way ends the guild's,
        // and the guild name is not overwritten with the player's.
        entry.guild_name_done = true;
        player.name = editing.typed.text();
    }
    if (!entry.guild_name_done) player.guild_name = editing.typed.text();
    if (editing.menus.overlay != Overlay::players_menu && !entry.name_done) {
        // Undoes the copy made just above in this same step, so half-typed text does not outlive
        // the menu.
        player.name = entry.name_before;
        entry.name_done = true;
    }
    if (player.guild_name.empty()) player.guild_name = no_guild_name;
}

void commit_or_send(const TextEntryContext& editing) {
    TextEntry& entry = editing.entry;
    if (!entry.name_done) {
        editing.player.name = fit_text(editing.typed.text());  // As the sector will have it.
        entry.name_done = true;
        // Leaves the text blank for the chat send below, which would otherwise post the new name
        // as a message.
        editing.typed.clear();
    }
    if (!entry.guild_name_done) {
        editing.player.guild_name = fit_guild_name(editing.typed.text());
        entry.guild_name_done = true;
        editing.typed.clear();
    }
    if (editing.menus.overlay == Overlay::players_menu) {
        if (const auto channel = channel_of(editing.menus.tab)) send_typed_message(editing, *channel);
        // Comes after the commits so that the sector is told the new names. A blank player name is
        // not pushed.
        if (!is_blank(editing.player.name)) push_score(editing.requests, editing.player, editing.scores);
        dismiss_carrier(editing.sector);
    }
    editing.typed.clear();
}

void take_dialog_answer(const TextEntryContext& editing, const TextAnswer& answer) {
    if (answer.kind == text_confirmed) {
        // The dialog's text replaces whatever was typed, and from there takes the same path as
        // Enter.
        editing.typed.set(answer.data);
        commit_or_send(editing);
    } else {
        give_up_edits(editing);
    }
}

void give_up_edits(const TextEntryContext& editing) {
    TextEntry& entry = editing.entry;
    // Restored only while the edit is pending: after a commit name_before still holds the older
    // name and would undo the change. The typed text is dropped even when no edit was under way,
    // so cancelling also discards a chat message.
    if (!entry.name_done) editing.player.name = entry.name_before;
    if (!entry.guild_name_done) editing.player.guild_name = entry.guild_name_before;
    entry.name_done = entry.guild_name_done = true;
    editing.typed.clear();
}

}  // namespace suns
