#pragma once

#include <array>

#include "platform/image.h"

namespace suns {

// An image's detail is its largest drawing scale times the largest zoom at which it is seen.

// Units
inline constexpr Image ship_image{"spr_ship", frames(0, 19) | frames(25, 26), 2.5};  ///< Five hulls a family; VI, VII.
inline constexpr Image laser_image{"spr_laser", 1, 3};
inline constexpr Image rocket_image{"spr_rocket", 1, 1};
inline constexpr Image asteroid_image{"spr_asteorid", frames(0, 2), 2.5};  ///< Asteroids and ring rocks.
inline constexpr Image debris_image{"spr_debris", frames(0, 5), 2.5};
inline constexpr Image turret_images{"spr_turretplanet", frames(0, 2), 1.5};  ///< Barrel, base, platform.
inline constexpr Image moon_turret_image{"spr_turretmoon", frames(11, 11), 2};

// Scenery
inline constexpr Image tile_images{"spr_build", frames(0, 29) | frames(34, 34), 1.75};  ///< Surface tiles; a turret.
inline constexpr Image gate_image{"spr_gate", frames(0, 5), 0.25};
inline constexpr Image beacon_image{"spr_event", frames(0, 7), 2};  ///< The beacon of a space encounter.
inline constexpr Image cloud_image{"spr_cloud", 1, 0.2};

// Menus
inline constexpr Image hangar_hulls{"spr_bigship", frames(0, 6), 1.3};  ///< The hulls as the hangar shows them.
/// Ore, ship, research, defence, planet, anti-matter.
inline constexpr Image stat_icons{"spr_stats", frames(0, 5), 0.8};
inline constexpr Image action_icons{"spr_action", frames(1, 4), 1};              ///< Conquer, colonise, radar, help.
inline constexpr Image gear_icons{"spr_engrenage", frames(0, 1), 2};             ///< Gear, planet.
inline constexpr Image trophy_image{"spr_highscore", 1, 2};                      ///< Trophy.
inline constexpr Image chat_icons{"spr_chat", frames(0, 2), 0.8};                ///< Everyone, private, guild.
inline constexpr Image mail_image{"spr_mail", 1, 1};                             ///< Envelope.
inline constexpr Image bin_image{"spr_poubelle", 1, 0.6};                        ///< Bin.
inline constexpr Image leave_icons{"spr_quitplanet", frames(0, 1), 2};           ///< Leave, guild.
inline constexpr Image system_button{"spr_buttonsolarsyst", frames(0, 1), 0.6};  ///< System, galaxy.
inline constexpr Image magnifier_image{"spr_loop", 1, 1.6};                      ///< Magnifier.
inline constexpr Image arrow_image{"spr_arrow", 1, 1};
inline constexpr Image loading_image{"spr_loading", 1, 0.8};
inline constexpr Image pointer_image{"pointer", 1, 2};

inline constexpr std::array game_images{
    &ship_image,      &laser_image,  &rocket_image,  &asteroid_image, &debris_image, &turret_images, &moon_turret_image,
    &tile_images,     &gate_image,   &beacon_image,  &cloud_image,    &hangar_hulls, &stat_icons,    &action_icons,
    &gear_icons,      &trophy_image, &chat_icons,    &mail_image,     &bin_image,    &leave_icons,   &system_button,
    &magnifier_image, &arrow_image,  &loading_image, &pointer_image};

}  // namespace suns
