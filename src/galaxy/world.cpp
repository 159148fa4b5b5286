/*
 * The base takes the saved state first, because requests reads its server settings.
 */
#include "galaxy/world.h"

namespace suns {

World::World(Controller state, const Platform& services)
    : Controller(std::move(state)),
      platform(services),
      random(services.random),
      requests(services.http, server.base, server.token) {}

}  // namespace suns
