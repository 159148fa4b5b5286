#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace suns {

/// A sector's SQLite file. Each statement is prepared once and kept; whatever fails throws `std::runtime_error`.
class Database {
public:
    /// What a statement's parameters ?1, ?2, ... stand for.
    using Values = std::vector<std::variant<std::int64_t, std::string>>;

    /// Opens the file, or creates it. One that is damaged or belongs to another program is left as it is.
    explicit Database(const std::string& file);

    /// Runs a statement as one transaction, which outlives the process once this returns.
    void write(std::string_view sql, const Values& values);

    /// The rows of a query, each with its columns joined by "-" like the fields of a record.
    std::vector<std::string> rows(std::string_view sql, const Values& values);

    /// The one number that a query gives; 0 when it has no row.
    std::int64_t number(std::string_view sql, const Values& values);

private:
    SQLite::Statement& prepared(std::string_view sql);

    SQLite::Database file_;
    std::map<std::string, SQLite::Statement, std::less<>> statements_;
};

}  // namespace suns
