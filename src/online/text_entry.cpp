#include "online/text_entry.h"

#include <cmath>

#include "galaxy/date_stamp.h"
#include "online/carrier.h"
#include "protocol/wire.h"

namespace suns {
namespace {

/// What an empty guild name is shown, saved and sent as.
constexpr std::string_view no_guild_name = "None";

bool is_blank(std::string_view text) { return text.empty() || text == " "; }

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
std::optional<PlayerId> destination_of(const World& world, ChatChannel channel) {
    switch (channel) {
        case ChatChannel::global_chat: return world.player.id;
        case ChatChannel::private_chat: return world.menus.private_recipient;
        case ChatChannel::guild_chat: return world.player.guild;
    }
    return std::nullopt;
}

/// The list that the controller asks for after a send. Its answer is not read: the next carrier shows the list.
PlayerId chat_reader(const World& world, ChatChannel channel) {
    switch (channel) {
        case ChatChannel::global_chat: return no_player;
        case ChatChannel::private_chat: return world.player.id;
        case ChatChannel::guild_chat: return world.player.guild;
    }
    return no_player;
}

void send_typed_message(World& world, ChatChannel channel) {
    const std::string& text = world.typed.text();
    const std::optional<PlayerId> destination = destination_of(world, channel);
    if (!is_blank(text) && destination) {
        const double stamp = std::floor(stamp_now(world.platform.clock));
        world.requests.send_message(text, *destination, stamp, world.player.id, "", world.player.name, channel);
    }
    world.typed.clear();
    world.requests.get_chat(chat_reader(world, channel), channel);
}

}  // namespace

void start_name_edit(World& world) {
    world.dialog.open({.title = "Change Name", .confirm = "Change", .cancel = "Cancel"});
    world.typed.clear();
    if (world.entry.name_done) world.entry.name_before = world.player.name;
    world.entry.name_done = false;
}

void start_guild_name_edit(World& world) {
    Identity& player = world.player;
    world.dialog.open({.title = "Change guild name", .confirm = "Change", .cancel = "Cancel"});
    world.typed.clear();
    if (world.entry.guild_name_done) world.entry.guild_name_before = player.guild_name;
    world.entry.guild_name_done = false;
    player.guild = player.id;
}

void carry_live_text(World& world) {
    TextEntry& entry = world.entry;
    Identity& player = world.player;
    if (!entry.name_done) {
        entry.guild_name_done = true;
        player.name = world.typed.text();
    }
    if (!entry.guild_name_done) player.guild_name = world.typed.text();
    if (world.menus.overlay != Overlay::players_menu && !entry.name_done) {
        player.name = entry.name_before;
        entry.name_done = true;
    }
    if (player.guild_name.empty()) player.guild_name = no_guild_name;
}

void commit_or_send(World& world) {
    TextEntry& entry = world.entry;
    if (!entry.name_done) {
        world.player.name = fit_text(world.typed.text());  // As the sector will have it.
        entry.name_done = true;
        world.typed.clear();
    }
    if (!entry.guild_name_done) {
        world.player.guild_name = fit_guild_name(world.typed.text());
        entry.guild_name_done = true;
        world.typed.clear();
    }
    if (world.menus.overlay == Overlay::players_menu) {
        if (const auto channel = channel_of(world.menus.tab)) send_typed_message(world, *channel);
        if (!is_blank(world.player.name)) push_score(world);
        dismiss_carrier(world);
    }
    world.typed.clear();
}

void take_dialog_answer(World& world, const TextAnswer& answer) {
    if (answer.kind == text_confirmed) {
        world.typed.set(answer.data);
        commit_or_send(world);
    } else {
        give_up_edits(world);
    }
}

void give_up_edits(World& world) {
    TextEntry& entry = world.entry;
    if (!entry.name_done) world.player.name = entry.name_before;
    if (!entry.guild_name_done) world.player.guild_name = entry.guild_name_before;
    entry.name_done = entry.guild_name_done = true;
    world.typed.clear();
}

}  // namespace suns
