/*
 * Turns a chat answer into messages by reading each record's fields strictly from left to right.
 */
#include "protocol/chat_record.h"

#include "protocol/record_list.h"

namespace suns {

std::vector<ChatRecord> read_chat_records(std::string_view answer) {
    std::vector<ChatRecord> messages;
    for (Fields& fields : read_records(answer)) {
        fields.raw();  // The line's number.
        fields.raw();  // The message's id, which repeats its stamp.
        // Each call moves on to the next field, and a braced list is evaluated in written order.
        // The order here is therefore the order on the wire, and moving a member would misread
        // those after it.
        messages.push_back({
            .text = fields.text(),
            .recipient = fields.player(),
            .stamp = fields.number(),
            .sender = fields.player(),
            .recipient_name = fields.text(),
            .sender_name = fields.text(),
        });
    }
    return messages;
}

}  // namespace suns
