#pragma once

#include <array>

#include "platform/image.h"

namespace suns {

// An image's detail is its largest drawing scale times the largest zoom at which it is seen.

// Units
inline constexpr Image spr_ship{"spr_ship", frames(0, 19) | frames(25, 26), 2.5};  ///< Five hulls a family; VI, VII.
inline constexpr Image spr_laser{"spr_laser", 1, 3};
inline constexpr Image spr_rocket{"spr_rocket", 1, 1};
inline constexpr Image spr_asteorid{"spr_asteorid", frames(0, 2), 2.5};  ///< Asteroids and ring rocks.
inline constexpr Image spr_debris{"spr_debris", frames(0, 5), 2.5};
inline constexpr Image spr_turretplanet{"spr_turretplanet", frames(0, 2), 1.5};  ///< Barrel, base, platform.
inline constexpr Image spr_turretmoon{"spr_turretmoon", frames(11, 11), 2};

// Scenery
inline constexpr Image spr_build{"spr_build", frames(0, 29) | frames(34, 34), 1.75};  ///< Surface tiles; a turret.
inline constexpr Image spr_gate{"spr_gate", frames(0, 5), 0.25};
inline constexpr Image spr_event{"spr_event", frames(0, 7), 2};  ///< The beacon of a space encounter.
inline constexpr Image spr_cloud{"spr_cloud", 1, 0.2};

// Menus
inline constexpr Image spr_bigship{"spr_bigship", frames(0, 6), 1.3};  ///< The hulls as the hangar shows them.
/// Ore, ship, research, defence, planet, anti-matter.
inline constexpr Image spr_stats{"spr_stats", frames(0, 5), 0.8};
inline constexpr Image spr_action{"spr_action", frames(1, 4), 1};          ///< Conquer, colonise, radar, help.
inline constexpr Image spr_engrenage{"spr_engrenage", frames(0, 1), 2};    ///< Gear, planet.
inline constexpr Image spr_highscore{"spr_highscore", 1, 2};               ///< Trophy.
inline constexpr Image spr_chat{"spr_chat", frames(0, 2), 0.8};            ///< Everyone, private, guild.
inline constexpr Image spr_mail{"spr_mail", 1, 1};                         ///< Envelope.
inline constexpr Image spr_poubelle{"spr_poubelle", 1, 0.6};               ///< Bin.
inline constexpr Image spr_quitplanet{"spr_quitplanet", frames(0, 1), 2};  ///< Leave, guild.
inline constexpr Image spr_buttonsolarsyst{"spr_buttonsolarsyst", frames(0, 1), 0.6};  ///< System, galaxy.
inline constexpr Image spr_loop{"spr_loop", 1, 1.6};                                   ///< Magnifier.
inline constexpr Image spr_arrow{"spr_arrow", 1, 1};
inline constexpr Image spr_loading{"spr_loading", 1, 0.8};
inline constexpr Image spr_pointer{"pointer", 1, 2};

inline constexpr std::array game_images{
    &spr_ship,      &spr_laser,     &spr_rocket,  &spr_asteorid, &spr_debris,   &spr_turretplanet, &spr_turretmoon,
    &spr_build,     &spr_gate,      &spr_event,   &spr_cloud,    &spr_bigship,  &spr_stats,        &spr_action,
    &spr_engrenage, &spr_highscore, &spr_chat,    &spr_mail,     &spr_poubelle, &spr_quitplanet,   &spr_buttonsolarsyst,
    &spr_loop,      &spr_arrow,     &spr_loading, &spr_pointer};

}  // namespace suns
