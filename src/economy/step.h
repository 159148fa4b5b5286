#pragma once

#include "economy/row_pass.h"
#include "economy/work.h"

namespace suns {

/// The pass of the row after the last one passed: run once in every frame, it gives each planet one pass in 500
/// frames. Gives what the planet's work came to, of which only the home planet's does anything.
WorkReport pass_next_row(const RowPassContext& pass);

}  // namespace suns
