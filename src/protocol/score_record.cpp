/*
 * Reads highscore and member lists, together with the invitation packed into one field of each
 * line. As with other records, the initializers run in written order and must follow the wire.
 */
#include "protocol/score_record.h"

#include "platform/text.h"
#include "protocol/record_list.h"
#include "protocol/wire.h"

namespace suns {

std::optional<Invitation> read_invitation(std::string_view value) {
    Fields fields(string_split(piece_separator, value, EmptyPieces::drop));
    const Invitation invitation{.guild_name = fields.text(), .guild = fields.player()};
    // The id decides: "0$0" has id 0, and "0" has no second piece, which also reads as 0.
    if (invitation.guild == no_player) return std::nullopt;
    return invitation;
}

std::vector<ScoreRecord> read_score_records(std::string_view answer) {
    std::vector<ScoreRecord> lines;
    for (Fields& fields : read_records(answer)) {
        lines.push_back({
            .place = fields.text(),
            .name = readable_text(base64_decode(fields.raw())),
            .score = fields.number(),
            .resources = fields.number(),
            .ship = fields.number(),
            .research = fields.number(),
            .defence = fields.number(),
            .guild_name = fields.text(),
            .guild = fields.player(),
            .invitation = read_invitation(fields.raw()),
            .rank = fields.number(),
        });
    }
    return lines;
}

}  // namespace suns
