#pragma once

#include <array>
#include <string_view>

#include "protocol/wire_names.h"

namespace suns {

/// The files of the sector's sixteen endpoints. A request's first byte picks one of them, or no endpoint at all; the
/// corpus is written in this order, so it only grows at its end.
inline constexpr std::array<std::string_view, 16> endpoint_files{get_planet_file,
                                                                 update_planet_file,
                                                                 send_ships_file,
                                                                 add_score_file,
                                                                 update_score_file,
                                                                 scores_file,
                                                                 scores_by_resources_file,
                                                                 scores_by_ships_file,
                                                                 scores_by_research_file,
                                                                 scores_by_defence_file,
                                                                 guild_members_file,
                                                                 invite_to_guild_file,
                                                                 banish_file,
                                                                 add_message_file,
                                                                 chat_file,
                                                                 destroy_message_file};

}  // namespace suns
