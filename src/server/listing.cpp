/*
 * Gathers records in one string, each its number and a dot, then `field_separator`, the fields
 * unchanged and `record_end`, so the fields must arrive fit to send.
 */
#include "server/listing.h"

#include "protocol/wire.h"
#include "protocol/wire_names.h"

namespace suns {

Listing::Listing(const std::vector<std::string>& rows) {
    std::int64_t number = 0;
    for (const std::string& row : rows) add(++number, row);
}

void Listing::add(std::int64_t number, std::string_view fields) {
    records_.append(std::to_string(number)).append(".").append(field_separator).append(fields).append(record_end);
}

Reply Listing::reply() const { return {.text = records_.empty() ? std::string(no_records_answer) : records_}; }

}  // namespace suns
