/*
 * Turns each request into a form body and posts it to its endpoint's file. The methods fill a
 * `FormBody`, and `post` adds the address and the token. Whatever changes the sector's data goes
 * through `post_if_switched_on`, which sends nothing while `posting` is off; the lists of chat,
 * scores and guild members go straight to `post`.
 */
#include "protocol/requests.h"

#include "platform/text.h"
#include "protocol/form_body.h"
#include "protocol/wire.h"
#include "protocol/wire_names.h"

namespace suns {
namespace {

std::string fleet_string(const PlanetRecord& planet) {
    std::string text;
    // Writes the form that `read_fleet` takes apart: each of the seven counts is followed by "$"
    // and the research level comes last without one, as in "5$0$0$0$0$0$0$3".
    for (const double count : planet.attack_fleet) text += exact_number_text(fit_number(count)).append(piece_separator);
    return text + exact_number_text(fit_number(planet.attacker_research));
}

}  // namespace

Requests::Requests(Http& http, std::string base, std::string token)
    : http_(http), base_(std::move(base)), token_(std::move(token)) {
    // `endpoint_folder` begins with a slash, so one at the end of the base would be doubled.
    if (base_.ends_with('/')) base_.pop_back();
}

void Requests::send_message(std::string_view text, PlayerId recipient, double stamp, PlayerId sender,
                            std::string_view recipient_name, std::string_view sender_name, ChatChannel channel) {
    FormBody body;
    // The stamp also serves as the message's id. Both fields are floored alike, so they carry the
    // same number.
    body.whole(id_field, stamp).text(message_text_field, text).player(recipient_field, recipient);
    body.whole(stamp_field, stamp).player(sender_field, sender);
    body.text(recipient_name_field, recipient_name).text(sender_name_field, sender_name);
    post_if_switched_on(add_message_file, body.number(channel_field, static_cast<int>(channel)));
}

RequestId Requests::get_chat(PlayerId id, ChatChannel channel) {
    return post(chat_file, FormBody().player(id_field, id).number(channel_field, static_cast<int>(channel)));
}

void Requests::destroy_message(double stamp, PlayerId sender) {
    post_if_switched_on(destroy_message_file, FormBody().number(stamp_field, stamp).player(sender_field, sender));
}

void Requests::send_score(std::string_view name, double score, PlayerId id) {
    post_if_switched_on(add_score_file,
                        FormBody().base64(name_field, name).number(score_field, score).player(id_field, id));
}

void Requests::update_score(const ScoreReport& report) {
    FormBody body;
    body.number(score_field, report.score).base64(name_field, report.name).player(id_field, report.id);
    body.number(resources_field, report.resources).number(ship_total_field, report.ship);
    body.number(research_field, report.research).number(defence_field, report.defence);
    // Goes in raw because `fit_guild_name` has already made it fit, and has replaced any "$" as
    // well, which `text` would leave in.
    body.raw(guild_name_field, fit_guild_name(report.guild_name)).player(guild_field, report.guild);
    post_if_switched_on(update_score_file, body.number(rank_field, report.rank));
}

RequestId Requests::get_scores(ScoreSort sort, PlayerId id, int lines) {
    // The sorts count from 1 and the files from 0: `ScoreSort::ships` is 3 and picks index 2, the
    // list by ships. A value outside the enumeration makes `at` throw.
    return post(score_files.at(static_cast<int>(sort) - 1), FormBody().player(id_field, id).number(lines_field, lines));
}

RequestId Requests::get_guild_members(PlayerId guild) {
    return post(guild_members_file, FormBody().player(id_field, guild));
}

void Requests::send_guild_invitation(std::string_view guild_name, PlayerId guild, PlayerId invited) {
    // The name's own "$" must be replaced before the separator is added, or the reader would split
    // in the wrong place: "Red$Sun" with guild 42 becomes "Red§Sun$42".
    const std::string invitation =
        fit_guild_name(guild_name).append(piece_separator) + exact_number_text(to_number(guild));
    post_if_switched_on(invite_to_guild_file, FormBody().raw(invitation_field, invitation).player(id_field, invited));
}

void Requests::send_banishment(PlayerId banished) {
    FormBody body;
    // The guild id is the player's own id, which makes him the founder of his guild. The name "0"
    // stands for none, and `read_invitation` reads "0$0" as no invitation because its id is 0.
    body.raw(guild_name_field, "0").player(guild_field, banished).raw(invitation_field, "0$0");
    post_if_switched_on(banish_file, body.player(id_field, banished));
}

RequestId Requests::get_planet(Row row) {
    // Unlike the lists, this request also obeys the switch, so a caller must expect
    // `RequestId::none` and no answer while posting is off.
    return post_if_switched_on(get_planet_file, FormBody().number(id_field, row));
}

void Requests::send_ships(const std::array<double, 7>& ships, Row row) {
    FormBody body;
    for (std::size_t type = 0; type < ships.size(); ++type) body.number(ship_fields[type], ships[type]);
    post_if_switched_on(send_ships_file, body.number(id_field, row));
}

void Requests::update_planet(const PlanetRecord& planet) {
    FormBody body;
    // The countdown, date, amounts and gauges are floored, so a countdown of 0.9 is sent as 0. The
    // fleet is packed into a single field by `fleet_string`.
    body.number(id_field, planet.id).whole(attack_countdown_field, planet.attack_countdown);
    body.raw(attack_fleet_field, fleet_string(planet)).player(attacker_field, planet.attacker);
    body.whole(date_field, planet.date).whole(resources_field, planet.resources);
    // `ship_fields` and `planet.ships` are matched by index, as are the gauges below, so both
    // arrays of a pair must keep the same order.
    for (std::size_t type = 0; type < ship_fields.size(); ++type) body.whole(ship_fields[type], planet.ships[type]);
    body.whole(research_field, planet.research).whole(defence_field, planet.defence);
    body.player(owner_field, planet.owner).text(owner_name_field, planet.owner_name);
    for (std::size_t at = 0; at < gauge_fields.size(); ++at) body.whole(gauge_fields[at], planet.gauges[at]);
    body.raw(owner_guild_name_field, fit_guild_name(planet.guild_name)).player(owner_guild_field, planet.guild);
    post_if_switched_on(update_planet_file, body);
}

RequestId Requests::post(std::string_view file, const FormBody& body) {
    return http_.post(std::string(base_).append(endpoint_folder).append(file), body.signed_with(token_));
}

RequestId Requests::post_if_switched_on(std::string_view file, const FormBody& body) {
    return posting ? post(file, body) : RequestId::none;
}

}  // namespace suns
