#include "protocol/requests.h"

#include "platform/text.h"
#include "protocol/form_body.h"
#include "protocol/wire.h"

namespace suns {
namespace {

std::string fleet_string(const PlanetRecord& planet) {
    std::string text;
    for (const double count : planet.attack_fleet) text += exact_number_text(fit_number(count)) + "$";
    return text + exact_number_text(fit_number(planet.attacker_research));
}

}  // namespace

Requests::Requests(Http& http, std::string base, std::string token)
    : http_(http), base_(std::move(base)), token_(std::move(token)) {
    if (base_.ends_with('/')) base_.pop_back();
}

void Requests::send_message(std::string_view text, PlayerId recipient, double stamp, PlayerId sender,
                            std::string_view recipient_name, std::string_view sender_name, ChatChannel channel) {
    FormBody body;
    body.whole("id", stamp).text("strd", text).player("destid", recipient).whole("dated", stamp);
    body.player("envoyeurid", sender).text("destname", recipient_name).text("envoyeurname", sender_name);
    post_if_switched_on("addmessage.php", body.number("type", static_cast<int>(channel)));
}

RequestId Requests::get_chat(PlayerId id, ChatChannel channel) {
    return post("displaychat.php", FormBody().player("id", id).number("type", static_cast<int>(channel)));
}

void Requests::destroy_message(double stamp, PlayerId sender) {
    post_if_switched_on("destroymessage.php", FormBody().number("dated", stamp).player("envoyeurid", sender));
}

void Requests::send_score(std::string_view name, double score, PlayerId id) {
    post_if_switched_on("addscore.php", FormBody().base64("name", name).number("score", score).player("id", id));
}

void Requests::update_score(const ScoreReport& report) {
    FormBody body;
    body.number("score", report.score).base64("name", report.name).player("id", report.id);
    body.number("ress", report.resources).number("ship", report.ship);
    body.number("science", report.research).number("def", report.defence);
    body.raw("guildname", fit_guild_name(report.guild_name)).player("guildid", report.guild);
    post_if_switched_on("update.php", body.number("grade", report.rank));
}

RequestId Requests::get_scores(ScoreSort sort, PlayerId id, int lines) {
    constexpr std::array files{"display.php", "displayress.php", "displayship.php", "displayscience.php",
                               "displaydef.php"};
    return post(files.at(static_cast<int>(sort) - 1), FormBody().player("id", id).number("no_lines", lines));
}

RequestId Requests::get_guild_members(PlayerId guild) {
    return post("displayguild.php", FormBody().player("id", guild));
}

void Requests::send_guild_invitation(std::string_view guild_name, PlayerId guild, PlayerId invited) {
    const std::string invitation = fit_guild_name(guild_name) + "$" + exact_number_text(to_number(guild));
    post_if_switched_on("guildinvit.php", FormBody().raw("guildinvit", invitation).player("id", invited));
}

void Requests::send_banishment(PlayerId banished) {
    FormBody body;
    body.raw("guildname", "0").player("guildid", banished).raw("guildinvit", "0$0").player("id", banished);
    post_if_switched_on("guildkick.php", body);
}

RequestId Requests::get_planet(Row row) { return post_if_switched_on("getplanet.php", FormBody().number("id", row)); }

void Requests::send_ship(const std::array<double, 7>& ships, Row row) {
    FormBody body;
    for (std::size_t type = 0; type < ships.size(); ++type) body.number(ship_fields[type], ships[type]);
    post_if_switched_on("sendship.php", body.number("id", row));
}

void Requests::update_planet(const PlanetRecord& planet) {
    FormBody body;
    body.number("id", planet.id).whole("alarmatk", planet.attack_countdown).raw("flotteatk", fleet_string(planet));
    body.player("idatk", planet.attacker).whole("date", planet.date).whole("ress", planet.resources);
    for (std::size_t type = 0; type < ship_fields.size(); ++type) body.whole(ship_fields[type], planet.ships[type]);
    body.whole("science", planet.research).whole("def", planet.defence);
    body.player("idnow", planet.owner).text("idname", planet.owner_name);
    for (std::size_t at = 0; at < gauge_fields.size(); ++at) body.whole(gauge_fields[at], planet.gauges[at]);
    body.raw("idguildname", fit_guild_name(planet.guild_name)).player("idguild", planet.guild);
    post_if_switched_on("updateplanet.php", body);
}

RequestId Requests::post(std::string_view file, const FormBody& body) {
    return http_.post(std::string(base_).append(endpoint_folder).append(file), body.signed_with(token_));
}

RequestId Requests::post_if_switched_on(std::string_view file, const FormBody& body) {
    return server ? post(file, body) : RequestId::none;
}

}  // namespace suns
