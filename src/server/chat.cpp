#include "server/chat.h"

#include <fmt/core.h>

#include "protocol/chat_record.h"
#include "protocol/wire_names.h"
#include "server/listing.h"

namespace suns::endpoint {
namespace {

constexpr int listed_messages = 30;

constexpr std::string_view insert_message = R"(
    INSERT INTO messages (id, str, destid, dated, envoyeurid, destname, envoyeurname, type)
    VALUES (?, ?, ?, ?, ?, ?, ?, ?))";

// Each channel keeps its newest, a few more than it lists, so that a deleted message leaves none missing.
constexpr std::string_view forget_older_in_channel = R"(
    DELETE FROM messages WHERE type = ?1 AND arrival <= (
        SELECT arrival FROM messages WHERE type = ?1 ORDER BY arrival DESC LIMIT 1 OFFSET ?2))";

constexpr std::string_view forget_older_in_guild = R"(
    DELETE FROM messages WHERE type = ?1 AND destid = ?3 AND arrival <= (
        SELECT arrival FROM messages WHERE type = ?1 AND destid = ?3 ORDER BY arrival DESC LIMIT 1 OFFSET ?2))";

// Arrivals count up by one, so this keeps at most ?1 messages of all channels together.
constexpr std::string_view forget_oldest =
    "DELETE FROM messages WHERE arrival <= (SELECT max(arrival) FROM messages) - ?1";

// A private message is in two players' lists, those of its sender and its receiver, and goes once it has fallen out
// of the newest of both. A new message pushes out of a player's newest only the one that ?2 newer ones now follow, so
// only that one is looked at, and the work stays the same however long the lists are.
constexpr std::string_view forget_older_private = R"(
    DELETE FROM messages AS old WHERE old.arrival = (
        SELECT arrival FROM messages WHERE type = ?1 AND destid = ?3 UNION
        SELECT arrival FROM messages WHERE type = ?1 AND envoyeurid = ?3 ORDER BY arrival DESC LIMIT 1 OFFSET ?2)
    AND old.arrival <= (
        SELECT arrival FROM messages WHERE type = ?1 AND destid = iif(old.envoyeurid = ?3, old.destid, old.envoyeurid)
        UNION
        SELECT arrival FROM messages WHERE type = ?1 AND envoyeurid = iif(old.envoyeurid = ?3, old.destid, old.envoyeurid)
        ORDER BY arrival DESC LIMIT 1 OFFSET ?2))";

// Messages from ever new senders stay among the newest of each sender, and would fill one player's list without end.
constexpr std::string_view forget_beyond_private_list = R"(
    DELETE FROM messages WHERE arrival IN (
        SELECT arrival FROM messages WHERE type = ?1 AND destid = ?3 UNION
        SELECT arrival FROM messages WHERE type = ?1 AND envoyeurid = ?3 ORDER BY arrival DESC LIMIT -1 OFFSET ?2))";

constexpr std::string_view delete_message = "DELETE FROM messages WHERE type = ?1 AND envoyeurid = ?2 AND dated = ?3";

std::int64_t type_of(const Form& form) {
    return form.within(channel_field, static_cast<int>(ChatChannel::global_chat),
                       static_cast<int>(ChatChannel::guild_chat));
}

/// A player whom the sector does not know is in his own guild.
std::int64_t guild_of(Database& database, std::int64_t player) {
    return database.number("SELECT coalesce((SELECT guildid FROM players WHERE id = ?1), ?1)", {player});
}

Reply newest(Database& database, std::string_view condition, const Database::Values& values) {
    constexpr std::string_view select_messages = R"(
        SELECT id, str, destid, dated, envoyeurid, destname, envoyeurname, type FROM messages
        WHERE {} ORDER BY arrival DESC LIMIT {})";
    return Listing(database.rows(fmt::format(select_messages, condition, listed_messages), values)).reply();
}

}  // namespace

Reply add_message(Database& database, const Form& form, const SourceAllowances& source) {
    const std::int64_t type = type_of(form);
    const std::int64_t sender = form.id(sender_field);
    const std::int64_t destination = form.id(recipient_field);
    const Database::Values message{form.whole(id_field),
                                   form.text(message_text_field),
                                   destination,
                                   form.whole(stamp_field),
                                   sender,
                                   form.text(recipient_name_field),
                                   form.text(sender_name_field),
                                   type};
    if (static_cast<ChatChannel>(type) == ChatChannel::guild_chat && guild_of(database, sender) != destination) {
        return {HttpStatus::forbidden, "not a member of this guild"};
    }
    if (!source.messages.take(source.source)) return {HttpStatus::too_many_requests, "too many messages"};
    database.write([&](Database& writing) {
        writing.run(insert_message, message);
        switch (static_cast<ChatChannel>(type)) {
            case ChatChannel::global_chat: writing.run(forget_older_in_channel, {type, kept_messages}); break;
            case ChatChannel::guild_chat: writing.run(forget_older_in_guild, {type, kept_messages, destination}); break;
            case ChatChannel::private_chat:
                for (const std::int64_t player : {sender, destination}) {
                    writing.run(forget_older_private, {type, kept_messages, player});
                    writing.run(forget_beyond_private_list, {type, longest_private_list, player});
                    if (destination == sender) break;
                }
                break;
        }
        writing.run(forget_oldest, {most_messages});
    });
    return {};
}

Reply show_chat(Database& database, const Form& form) {
    // As a plain OR, this would be answered by reading through everybody's private messages.
    constexpr std::string_view to_or_by = R"(
        arrival IN (SELECT arrival FROM messages WHERE type = ?1 AND destid = ?2 UNION ALL
                    SELECT arrival FROM messages WHERE type = ?1 AND envoyeurid = ?2))";

    const std::int64_t player = form.id(id_field);
    const std::int64_t type = type_of(form);
    const auto channel = static_cast<ChatChannel>(type);
    if (channel == ChatChannel::global_chat) return newest(database, "type = ?1", {type});
    if (channel == ChatChannel::private_chat) return newest(database, to_or_by, {type, player});
    return newest(database, "type = ?1 AND destid = ?2", {type, guild_of(database, player)});
}

Reply destroy_message(Database& database, const Form& form) {
    const auto type = static_cast<std::int64_t>(ChatChannel::private_chat);
    database.write(delete_message, {type, form.id(sender_field), form.whole(stamp_field)});
    return {};
}

}  // namespace suns::endpoint
