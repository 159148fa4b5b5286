#pragma once

#include <array>
#include <string_view>

// The names by which a game and its sector know each other's requests: the endpoints' files and the fields of their
// form bodies. Every game and every sector ever released reads these very bytes, so they stay as they have always
// been, whatever the code calls them. Each is written here and nowhere else.

namespace suns {

// The endpoints' files, below `endpoint_folder`.

inline constexpr std::string_view get_planet_file = "getplanet.php";        ///< Answers one planet's record.
inline constexpr std::string_view update_planet_file = "updateplanet.php";  ///< Replaces a planet's record.
inline constexpr std::string_view send_ships_file = "sendship.php";         ///< Adds ships to a planet's.
inline constexpr std::string_view add_score_file = "addscore.php";          ///< Makes a player known.
inline constexpr std::string_view update_score_file = "update.php";         ///< A player's score, holdings and guild.
inline constexpr std::string_view scores_file = "display.php";              ///< The highscores by score,
inline constexpr std::string_view scores_by_resources_file = "displayress.php";    ///< by raw material,
inline constexpr std::string_view scores_by_ships_file = "displayship.php";        ///< by ships,
inline constexpr std::string_view scores_by_research_file = "displayscience.php";  ///< by research,
inline constexpr std::string_view scores_by_defence_file = "displaydef.php";       ///< and by defence.
inline constexpr std::string_view guild_members_file = "displayguild.php";
inline constexpr std::string_view invite_to_guild_file = "guildinvit.php";
inline constexpr std::string_view banish_file = "guildkick.php";  ///< Puts a player back into a guild of his own.
inline constexpr std::string_view add_message_file = "addmessage.php";
inline constexpr std::string_view chat_file = "displaychat.php";  ///< Answers the messages of one channel.
inline constexpr std::string_view destroy_message_file = "destroymessage.php";

/// The highscore files in the order of `ScoreSort`, from its first sort on.
inline constexpr std::array<std::string_view, 5> score_files{
    scores_file, scores_by_resources_file, scores_by_ships_file, scores_by_research_file, scores_by_defence_file};

// The fields of every request.

inline constexpr std::string_view token_field = "hash";  ///< The sector's token; always the last field.
/// What the request is about: a planet's row, a player, a guild, or a new message's stamp, by endpoint.
inline constexpr std::string_view id_field = "id";

// The fields of a planet's record.

inline constexpr std::string_view attack_countdown_field = "alarmatk";
inline constexpr std::string_view attack_fleet_field = "flotteatk";  ///< Seven ship counts and a research level.
inline constexpr std::string_view attacker_field = "idatk";
inline constexpr std::string_view date_field = "date";  ///< The write's date stamp.
/// A planet's raw material; in a player's report, the sum of his planets'.
inline constexpr std::string_view resources_field = "ress";
/// The owner's ships of types I to VII; in `send_ships_file`, the ships to add.
inline constexpr std::array<std::string_view, 7> ship_fields{"typea", "typeb", "typec", "typed",
                                                             "typee", "typef", "typeg"};
inline constexpr std::string_view research_field = "science";  ///< Also a player's sum.
inline constexpr std::string_view defence_field = "def";       ///< Also a player's sum.
inline constexpr std::string_view owner_field = "idnow";
inline constexpr std::string_view owner_name_field = "idname";
/// The four gauges: resources, ships, research and defence.
inline constexpr std::array<std::string_view, 4> gauge_fields{"varress", "varship", "varscience", "vardef"};
inline constexpr std::string_view owner_guild_name_field = "idguildname";
inline constexpr std::string_view owner_guild_field = "idguild";

// The fields of a player's report and of the lists.

inline constexpr std::string_view name_field = "name";  ///< In base64.
inline constexpr std::string_view score_field = "score";
inline constexpr std::string_view ship_total_field = "ship";  ///< The sum of the player's ships.
inline constexpr std::string_view guild_name_field = "guildname";
inline constexpr std::string_view guild_field = "guildid";
inline constexpr std::string_view rank_field = "grade";             ///< His rank in his guild.
inline constexpr std::string_view lines_field = "no_lines";         ///< How many of the best players to list.
inline constexpr std::string_view invitation_field = "guildinvit";  ///< A guild's name and id joined by "$".

// The fields of a chat message.

inline constexpr std::string_view message_text_field = "strd";
inline constexpr std::string_view recipient_field = "destid";
inline constexpr std::string_view stamp_field = "dated";  ///< The sending's date stamp, which names the message.
inline constexpr std::string_view sender_field = "envoyeurid";
inline constexpr std::string_view recipient_name_field = "destname";
inline constexpr std::string_view sender_name_field = "envoyeurname";
inline constexpr std::string_view channel_field = "type";  ///< 1 global, 2 private, 3 guild.

/// The whole answer of a list that holds no record.
inline constexpr std::string_view no_records_answer = "none";

}  // namespace suns
