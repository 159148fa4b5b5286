#pragma once

#include "server/database.h"
#include "server/form.h"
#include "server/reply.h"

namespace suns::endpoint {

/// Stores a message. Only a member posts to a guild's chat.
Reply addmessage(Database& database, const Form& form);

/// The newest messages first: everybody's, those sent to or by the asking player, or those of his guild.
Reply displaychat(Database& database, const Form& form);

/// Deletes a private message, for its sender and its receiver alike.
Reply destroymessage(Database& database, const Form& form);

}  // namespace suns::endpoint
