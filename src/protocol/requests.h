#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "protocol/chat_record.h"
#include "protocol/planet_record.h"
#include "protocol/score_record.h"

namespace suns {

class FormBody;

/// Everything that the game asks of its sector. The `get_` requests give the id that their answer will carry; the
/// others are sent and forgotten. Whatever is passed, only fit numbers and texts leave.
class Requests {
public:
    /// `base` is the server's scheme and host, and `token` the number that all its players share.
    Requests(Http& http, std::string base, std::string token);

    /// Posts `text` from the player `sender` to the player or guild `recipient`, with the date stamp `stamp`.
    void send_message(std::string_view text, PlayerId recipient, double stamp, PlayerId sender,
                      std::string_view recipient_name, std::string_view sender_name, ChatChannel channel);
    /// Asks for the messages that the player `id` can read on a channel.
    RequestId get_chat(PlayerId id, ChatChannel channel);
    /// Deletes the private message that has this stamp and sender.
    void destroy_message(double stamp, PlayerId sender);

    /// Makes the player known to the sector.
    void send_score(std::string_view name, double score, PlayerId id);
    void update_score(const ScoreReport& report);
    /// Asks for the best players, and for the player `id` wherever he stands.
    RequestId get_scores(ScoreSort sort, PlayerId id, int lines);

    /// Asks for a guild's members.
    RequestId get_guild_members(PlayerId guild);
    void send_guild_invitation(std::string_view guild_name, PlayerId guild, PlayerId invited);
    /// Puts a player back into a guild of his own, without an invitation.
    void send_banishment(PlayerId banished);

    RequestId get_planet(Row row);
    /// Adds ships of types I to VII to those of a planet.
    void send_ships(const std::array<double, 7>& ships, Row row);
    /// The planet write: replaces the sector's copy of a planet.
    void update_planet(const PlanetRecord& planet);

    bool posting = true;  ///< Posting is switched on. While it is off, only the lists are asked for.

private:
    RequestId post(std::string_view file, const FormBody& body);
    RequestId post_if_switched_on(std::string_view file, const FormBody& body);

    Http& http_;
    std::string base_;
    std::string token_;
};

}  // namespace suns
