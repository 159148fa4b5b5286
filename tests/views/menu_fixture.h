#pragma once

#include "support/test_game.h"
#include "views/corner_buttons.h"
#include "views/menu_frame.h"

namespace suns {

/// The room of screen mode 1 in landscape, which a test game starts in, and where the planet menu's columns lie in it.
inline constexpr Vec2 landscape_room{1920, 1080};
inline constexpr double panel_left = 960;
inline constexpr double gauge_column = panel_left + 150;
inline constexpr double text_column = panel_left + 30;

/// Opens the planet menu over the planet on view and lets it slide home. The slide never ends exactly, and the last
/// fraction of a pixel would blur the values that the bars give, so it is put in place.
inline void open_planet_menu(TestGame& game) {
    game.click(planet_menu_button_place(game.world().camera.room));
    game.run(60);
    game.world().menus.slide = 0;
    game.run();
}

/// A planet of system 3 under another owner, on view.
inline Planet look_at_planet_of(TestGame& game, PlayerId owner, Row row = 25) {
    const Planet planet = game.planet(row);
    planet.set_owner(owner);
    game.look_at(row);
    return planet;
}

/// Holds the pointer at a place for a frame, and lets go.
inline void hold_at(TestGame& game, Vec2 at, int frames = 1) {
    game.press(at);
    game.run(frames - 1);
    game.release();
}

inline std::vector<marks::Picture> frames_of(const TestGame& game, const Image& image, int frame) {
    std::vector<marks::Picture> found;
    for (const marks::Picture& picture : game.pictures_of(image)) {
        if (picture.frame == frame) found.push_back(picture);
    }
    return found;
}

}  // namespace suns
