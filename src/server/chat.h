#pragma once

#include "server/database.h"
#include "server/form.h"
#include "server/reply.h"

namespace suns::endpoint {

/// Stores a message. Only a member posts to a guild's chat.
Reply add_message(Database& database, const Form& form);

/// The newest messages first: everybody's, those sent to or by the asking player, or those of his guild.
Reply show_chat(Database& database, const Form& form);

/// Deletes a private message, for its sender and its receiver alike.
Reply destroy_message(Database& database, const Form& form);

}  // namespace suns::endpoint
