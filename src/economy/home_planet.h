#pragma once

#include "economy/row_pass.h"
#include "economy/work.h"

namespace suns {

/// The home planet's pass. The real seconds since its last one, closed time included, drive colonisation, production,
/// ship building and attrition; research and defence construction then take one step each. Gives what its work came to.
WorkReport run_home_planet(const RowPassContext& pass);

}  // namespace suns
