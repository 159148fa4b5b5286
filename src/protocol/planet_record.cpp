/*
 * Reads one planet from an answer, consuming its fields in the order in which `PlanetRecord`
 * numbers them. Since each read moves on to the next field, the statements cannot be reordered,
 * and a field must be read even if its value is not wanted.
 */
#include "protocol/planet_record.h"

#include <algorithm>
#include <limits>

#include "platform/text.h"
#include "protocol/record_list.h"
#include "protocol/wire.h"

namespace suns {
namespace {

/// The row's number is followed by one more character.
Row read_row(std::string_view field) {
    // "12" and one more character read as 12. For an empty field the length wraps around to the
    // largest value, which `substr` accepts, so the text stays empty.
    const double row = parse_number(field.substr(0, field.size() - 1)).value_or(0);
    // Held to the range of `Row` because casting a larger double would be undefined.
    return static_cast<Row>(std::min<double>(row, std::numeric_limits<Row>::max()));
}

void read_fleet(std::string_view field, PlanetRecord& planet) {
    Fields fleet(string_split(piece_separator, field, EmptyPieces::drop));
    for (double& count : planet.attack_fleet) count = fleet.number();
    planet.attacker_research = fleet.number();
}

std::string name_or_zero(const std::string& name) { return name.empty() ? "0" : name; }

}  // namespace

std::optional<PlanetRecord> read_planet_record(std::string_view answer) {
    std::vector<Fields> records = read_records(answer);
    if (records.empty()) return std::nullopt;
    // When the answer holds several records, the last one read counts.
    Fields& fields = records.back();

    PlanetRecord planet;
    planet.id = read_row(fields.raw());
    if (planet.id == 0) return std::nullopt;
    planet.attack_countdown = fields.number();
    read_fleet(fields.raw(), planet);
    planet.attacker = fields.player();
    planet.date = fields.number();
    planet.resources = fields.number();
    for (double& count : planet.ships) count = fields.number();
    planet.research = fields.number();
    planet.defence = fields.number();
    planet.owner = fields.player();
    planet.owner_name = name_or_zero(fields.text());
    for (double& gauge : planet.gauges) gauge = fields.number();
    planet.guild_name = name_or_zero(fields.text());
    planet.guild = fields.player();
    return planet;
}

}  // namespace suns
