#pragma once

#include "protocol/score_record.h"
#include "server/allowance.h"
#include "server/database.h"
#include "server/form.h"
#include "server/reply.h"

namespace suns::endpoint {

/// Enters an unknown player, in a guild of his own, if the address may make one more. A known one keeps his scores,
/// since every start of a game sends 0.
Reply add_score(Database& database, const Form& form, const SourceAllowances& source);

/// Stores a player's scores, entering him as `add_score` does if he is unknown. It moves him only into his own guild
/// or the one that he is invited to.
Reply update(Database& database, const Form& form, const SourceAllowances& source);

/// The best players, then the asking one if he is not among them: his own line is how an invitation reaches him.
/// Of two with equal scores, the lower id comes first.
Reply display(Database& database, const Form& form, ScoreSort sort);

/// A guild's best members.
Reply show_guild(Database& database, const Form& form);

/// Gives a player an invitation, which stays until the next one or a banishment.
Reply invite_to_guild(Database& database, const Form& form);

/// Banishes a player, by setting his invitation and sending him back to his own guild, the only one that it may name.
Reply banish(Database& database, const Form& form);

}  // namespace suns::endpoint
