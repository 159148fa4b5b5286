#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/ids.h"

namespace suns {

enum class ChatChannel { global_chat = 1, private_chat, guild_chat };

/// One message of a chat list. Its stamp and its sender together name it.
struct ChatRecord {
    std::string text;                ///< The message.
    PlayerId recipient = no_player;  ///< The player or guild that it was sent to.
    double stamp = 0;                ///< Date stamp of sending, days times 100000.
    PlayerId sender = no_player;     ///< The sender.
    std::string recipient_name;
    std::string sender_name;

    bool operator==(const ChatRecord&) const = default;
};

/// The messages of an answer to `get_chat`. Every number is fit and every text readable.
std::vector<ChatRecord> read_chat_records(std::string_view answer);

}  // namespace suns
