#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace suns {

/// The name of system 1 to 50; "0" for the rows that lie in none.
std::string_view star_name(int system);

/// Where system 1 to 50 lies on the galaxy map. The portrait map is the
/// landscape one turned onto its side.
Vec2 constellation(int system, bool portrait);

}  // namespace suns
