/*
 * Answers two questions about a star system, its name and its place on the map, from one constant
 * table. Both functions take a system number that counts from 1 and read the entry one below it. A
 * number of zero or less gets a placeholder name, while asking for a place needs a number from 1
 * to 50.
 */
#include "galaxy/star_systems.h"

#include "galaxy/planet.h"

namespace suns {
namespace {

struct StarSystem {
    std::string_view name;
    Vec2 on_landscape_map;
};

// An entry's position is its system number, so Ape, the fourth, is system 4. Reordering the table
// would rename and move systems.
constexpr std::array<StarSystem, system_count> star_systems{{
    {"Egaeys", {1516, 264}},   {"Vray", {1704, 120}},     {"Oxuy", {1784, 324}},      {"Ape", {1852, 160}},
    {"Pleur", {1624, 488}},    {"Aproosti", {1836, 556}}, {"Klalloi", {1780, 660}},   {"Olafliom", {1544, 820}},
    {"Abliadsu", {1400, 908}}, {"Zliukdol", {1244, 940}}, {"Dium", {1372, 1044}},     {"Usleom", {1548, 952}},
    {"Ivreu", {1736, 976}},    {"Je", {1220, 632}},       {"Obrish", {1512, 620}},    {"Zatraab", {1364, 472}},
    {"Vretsoa", {1316, 296}},  {"Niadsof", {1160, 412}},  {"Sisda", {1664, 724}},     {"Seilso", {1844, 812}},
    {"Cift", {1188, 140}},     {"Boont", {984, 104}},     {"Uqac", {1064, 232}},      {"Ivei", {1228, 740}},
    {"Iraab", {1036, 712}},    {"Paltua", {920, 584}},    {"Asroacor", {1032, 464}},  {"Oslokeit", {524, 756}},
    {"Lirooth", {672, 904}},   {"Riatsiks", {920, 964}},  {"Flee", {884, 800}},       {"Mag", {772, 660}},
    {"Vlan", {436, 116}},      {"Eshoal", {596, 248}},    {"Prup", {228, 120}},       {"Buaklog", {164, 468}},
    {"Proophesh", {284, 652}}, {"Xeezza", {104, 612}},    {"Washeps", {412, 564}},    {"Loglaug", {520, 992}},
    {"Zrars", {276, 1008}},    {"Epeik", {368, 840}},     {"Croo", {172, 800}},       {"Zet", {120, 244}},
    {"Priaph", {340, 328}},    {"Slianoth", {332, 44}},   {"Uvlaappoph", {813, 456}}, {"Tuaner", {930, 326}},
    {"Fluelto", {796, 513}},   {"Ujeezza", {530, 480}},
}};

}  // namespace

std::string_view star_name(int system) { return system > 0 ? star_systems[system - 1].name : no_name; }

// Portrait swaps the axes and divides by 1.777: system 1 at {1516, 264} becomes {264, 1516} /
// 1.777, about {148.6, 853.1}.
Vec2 constellation(int system, bool portrait) {
    const Vec2 at = star_systems[system - 1].on_landscape_map;
    return portrait ? Vec2{at.y, at.x} / 1.777 : at;
}

}  // namespace suns
