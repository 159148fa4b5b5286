#pragma once

#include <cstdint>
#include <vector>

#include "platform/collision.h"

namespace suns {

struct Asteroid;
struct Laser;
struct Rocket;
struct Debris;

/// What the ships may touch in this frame, kept between frames so that a steady battle allocates nothing.
struct ShipContacts {
    CollisionGrid grid;
    std::vector<Asteroid*> asteroids;
    std::vector<Laser*> lasers;
    std::vector<Rocket*> rockets;
    std::vector<Debris*> debris;
};

}  // namespace suns
