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
        case OnlineTab::globaltab: return ChatChannel::globalchat;
        case OnlineTab::privatetab: return ChatChannel::privatechat;
        case OnlineTab::guildtab: return ChatChannel::guildchat;
        case OnlineTab::scorestab: break;
    }
    return std::nullopt;
}

/// Where a message on this channel goes: everyone's messages are addressed to their sender.
std::optional<PlayerId> destination_of(const World& world, ChatChannel channel) {
    switch (channel) {
        case ChatChannel::globalchat: return world.player.idfixe;
        case ChatChannel::privatechat: return world.menus.lastprivatemessage;
        case ChatChannel::guildchat: return world.player.idguild;
    }
    return std::nullopt;
}

/// The list that the controller asks for after a send. Its answer is not read: the next carrier shows the list.
PlayerId chat_reader(const World& world, ChatChannel channel) {
    switch (channel) {
        case ChatChannel::globalchat: return noplayer;
        case ChatChannel::privatechat: return world.player.idfixe;
        case ChatChannel::guildchat: return world.player.idguild;
    }
    return noplayer;
}

void send_typed_message(World& world, ChatChannel channel) {
    const std::string& text = world.typed.text();
    const std::optional<PlayerId> destination = destination_of(world, channel);
    if (!is_blank(text) && destination) {
        const double dated = std::floor(stamp_now(world.platform.clock));
        world.requests.send_message(text, *destination, dated, world.player.idfixe, "", world.player.name, channel);
    }
    world.typed.clear();
    world.requests.get_chat(chat_reader(world, channel), channel);
}

}  // namespace

void start_name_edit(World& world) {
    world.dialog.open({.title = "Change Name", .confirm = "Change", .cancel = "Cancel"});
    world.typed.clear();
    if (world.entry.keyboardcheck) world.entry.name_before = world.player.name;
    world.entry.keyboardcheck = false;
}

void start_guild_name_edit(World& world) {
    Identity& player = world.player;
    world.dialog.open({.title = "Change guild name", .confirm = "Change", .cancel = "Cancel"});
    world.typed.clear();
    if (world.entry.keyboardcheck2) world.entry.guildname_before = player.idguildname;
    world.entry.keyboardcheck2 = false;
    player.idguild = player.idfixe;
}

void carry_live_text(World& world) {
    TextEntry& entry = world.entry;
    Identity& player = world.player;
    if (!entry.keyboardcheck) {
        entry.keyboardcheck2 = true;
        player.name = world.typed.text();
    }
    if (!entry.keyboardcheck2) player.idguildname = world.typed.text();
    if (world.menus.menuplanet != Overlay::playersmenu && !entry.keyboardcheck) {
        player.name = entry.name_before;
        entry.keyboardcheck = true;
    }
    if (player.idguildname.empty()) player.idguildname = no_guild_name;
}

void commit_or_send(World& world) {
    TextEntry& entry = world.entry;
    if (!entry.keyboardcheck) {
        world.player.name = fit_text(world.typed.text());  // As the sector will have it.
        entry.keyboardcheck = true;
        world.typed.clear();
    }
    if (!entry.keyboardcheck2) {
        world.player.idguildname = fit_guild_name(world.typed.text());
        entry.keyboardcheck2 = true;
        world.typed.clear();
    }
    if (world.menus.menuplanet == Overlay::playersmenu) {
        if (const auto channel = channel_of(world.menus.menuplanet3)) send_typed_message(world, *channel);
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
    if (!entry.keyboardcheck) world.player.name = entry.name_before;
    if (!entry.keyboardcheck2) world.player.idguildname = entry.guildname_before;
    entry.keyboardcheck = entry.keyboardcheck2 = true;
    world.typed.clear();
}

}  // namespace suns
