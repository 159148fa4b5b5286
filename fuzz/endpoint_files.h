#pragma once

#include <array>
#include <string_view>

namespace suns {

/// The files of the sector's sixteen endpoints. A request's first byte picks one of them, or no endpoint at all.
inline constexpr std::array<std::string_view, 16> endpoint_files{
    "getplanet.php",      "updateplanet.php", "sendship.php",     "addscore.php",
    "update.php",         "display.php",      "displayress.php",  "displayship.php",
    "displayscience.php", "displaydef.php",   "displayguild.php", "guildinvit.php",
    "guildkick.php",      "addmessage.php",   "displaychat.php",  "destroymessage.php"};

}  // namespace suns
