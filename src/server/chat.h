#pragma once

#include "server/allowance.h"
#include "server/database.h"
#include "server/form.h"
#include "server/reply.h"

namespace suns::endpoint {

/// How many messages each channel keeps: the global chat, each guild's, and each player's private messages, those sent
/// to him and by him. The oldest go as new ones come.
inline constexpr std::int64_t kept_messages = 100;

/// How many of a player's private messages are kept even while they are among the newest of the other players.
inline constexpr std::int64_t longest_private_list = 1000;

/// How many all channels keep together, whatever the number of channels, the oldest going first: a few hundred
/// megabytes at most, which only a crowd of addresses could fill.
inline constexpr std::int64_t most_messages = 100'000;

/// Stores a message, if its address may send one more. Only a member posts to a guild's chat.
Reply add_message(Database& database, const Form& form, const SourceAllowances& source);

/// The newest messages first: everybody's, those sent to or by the asking player, or those of his guild.
Reply show_chat(Database& database, const Form& form);

/// Deletes a private message, for its sender and its receiver alike.
Reply destroy_message(Database& database, const Form& form);

}  // namespace suns::endpoint
