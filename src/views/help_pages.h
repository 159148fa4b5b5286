#pragma once

#include <array>
#include <string_view>

namespace suns {

/// `advice_pages`: the pages of advice of the help panel. Each is a title after ten blanks, an empty line, then its
/// lines. The panel shows the first six; the last waits for a place of its own.
inline constexpr std::array<std::string_view, 7> advice_pages{
    "          PLANET\r\n"
    "\r\n"
    "Your home planet can be attacked at any time, but it is never lost: a defence that fails costs it half of its "
    "resources.\r\n"
    "Every other planet of the sector can be colonised, and other players can take it from you.\r\n"
    "A planet falls when its defences are down and no more than six of its ships are left.\r\n"
    "Battles go on while you look elsewhere, and while the game is closed: the numbers alone decide them then.",

    "          STATISTICS\r\n"
    "\r\n"
    "The button at the top right opens the menu of the planet on view.\r\n"
    "The icons beside its gauges lead to its pages: statistics, resources, hangar, research and defence.\r\n"
    "The four gauges share out the planet's work and never make more than 100 % together: a gauge takes only what "
    "those above it leave, and raising one takes from those below it.",

    "          RESOURCES\r\n"
    "\r\n"
    "Raw material is the price of everything you build.\r\n"
    "A resources gauge above 2 % keeps the planet producing, and sends trade ships out to gather more.\r\n"
    "Ships of types I to V and every level of research add to the yield.\r\n"
    "Anti-matter gathers on your home planet as time goes by. The engine on the resources page burns it to double "
    "production and ship building until it runs out.",

    "          SHIPS\r\n"
    "\r\n"
    "Raise the ships gauge above 5 % to build ships: the higher it stands, the larger the hull.\r\n"
    "Touch a hull in the hangar to build that type: the ships gauge is set for it, and the other gauges drop to 0.\r\n"
    "When the ship icon flashes red, the planet cannot pay for the next ship.",

    "          RESEARCH AND DEVELOPMENT\r\n"
    "\r\n"
    "Raise the research gauge to research.\r\n"
    "The higher the gauge and the further your technology, the dearer each step.\r\n"
    "Research makes ships and defences stronger; the research page lists a technology for every ten levels.",

    "          DEFENSES\r\n"
    "\r\n"
    "Platforms and ground turrets protect your troops and your planet.\r\n"
    "From 20 % the defence gauge builds one of them every few seconds, and one more for every further 20 %, while "
    "the planet holds 10 000 raw material for each percent of the gauge.\r\n"
    "A red flash of the defence icon says that it cannot pay.",

    "          HIGHSCORE AND GUILD\r\n"
    "\r\n"
    "No action between planets is open until the sector has loaded, which takes two to five minutes; the turning "
    "icon at the bottom right shows that it is loading.",
};

}  // namespace suns
