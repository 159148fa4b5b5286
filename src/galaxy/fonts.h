#pragma once

#include "platform/typeface.h"

namespace suns {

inline constexpr Font main_font{23};   ///< The default font.
inline constexpr Font small_font{16};  ///< The small font of narrow rooms.

}  // namespace suns
