#pragma once

#include "platform/typeface.h"

namespace suns {

inline constexpr Font fnt_poly{23};       ///< The default font.
inline constexpr Font fntpolylitlle{16};  ///< The small font of narrow rooms.

}  // namespace suns
