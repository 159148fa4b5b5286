#include "protocol/planet_record.h"

#include <algorithm>
#include <limits>

#include "platform/text.h"
#include "protocol/record_list.h"

namespace suns {
namespace {

/// The row's number is followed by one more character.
Row read_row(std::string_view field) {
    const double row = parse_number(field.substr(0, field.size() - 1)).value_or(0);
    return static_cast<Row>(std::min<double>(row, std::numeric_limits<Row>::max()));
}

void read_fleet(std::string_view field, PlanetRecord& planet) {
    Fields fleet(string_split("$", field, EmptyPieces::drop));
    for (double& count : planet.flotteatk) count = fleet.number();
    planet.scienceatk = fleet.number();
}

std::string name_or_zero(std::string name) { return name.empty() ? "0" : name; }

}  // namespace

std::optional<PlanetRecord> read_planet_record(std::string_view answer) {
    std::vector<Fields> records = read_records(answer);
    if (records.empty()) return std::nullopt;
    Fields& fields = records.back();

    PlanetRecord planet;
    planet.id = read_row(fields.raw());
    if (planet.id == 0) return std::nullopt;
    planet.alarmatk = fields.number();
    read_fleet(fields.raw(), planet);
    planet.idatk = fields.player();
    planet.date = fields.number();
    planet.ress = fields.number();
    for (double& count : planet.ships) count = fields.number();
    planet.science = fields.number();
    planet.def = fields.number();
    planet.idnow = fields.player();
    planet.idname = name_or_zero(fields.text());
    for (double& gauge : planet.gauges) gauge = fields.number();
    planet.guild_name = name_or_zero(fields.text());
    planet.guild = fields.player();
    return planet;
}

}  // namespace suns
