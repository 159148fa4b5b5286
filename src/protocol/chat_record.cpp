#include "protocol/chat_record.h"

#include "protocol/record_list.h"

namespace suns {

std::vector<ChatRecord> read_chat_records(std::string_view answer) {
    std::vector<ChatRecord> messages;
    for (Fields& fields : read_records(answer)) {
        fields.raw();  // The line's number.
        fields.raw();  // The message's id, which repeats its stamp.
        messages.push_back({
            .str = fields.text(),
            .destid = fields.player(),
            .dated = fields.number(),
            .envoyeurid = fields.player(),
            .destname = fields.text(),
            .envoyeurname = fields.text(),
        });
    }
    return messages;
}

}  // namespace suns
