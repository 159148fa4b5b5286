#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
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

    /// Opens the file, or creates it. One that is damaged or belongs to another program is left as it is. Every
    /// write holds `writing` while it runs.
    Database(const std::string& file, std::mutex& writing);

    /// Runs a statement as one transaction, which outlives the process once this returns.
    void write(std::string_view sql, const Values& values);

    /// The rows of a query, each with its columns joined by "-" like the fields of a record.
    std::vector<std::string> rows(std::string_view sql, const Values& values);

    /// The one number that a query gives; 0 when it has no row.
    std::int64_t number(std::string_view sql, const Values& values);

private:
    SQLite::Statement& prepared(std::string_view sql);

    SQLite::Database file_;
    std::mutex& writing_;
    std::map<std::string, SQLite::Statement, std::less<>> statements_;
};

/// Connections to one sector file, each lent to one request at a time, so that reads go side by side. Their writes
/// take turns in the process, so that none of them waits on the file's lock, which a write from outside still may.
class Databases {
    struct Slot {
        std::unique_ptr<Database> database;
        std::mutex in_use;
    };

public:
    /// A connection for as long as it lives.
    class Lent {
    public:
        explicit Lent(Slot& slot) : hold_(slot.in_use, std::adopt_lock), database_(*slot.database) {}
        Database& operator*() const { return database_; }

    private:
        std::unique_lock<std::mutex> hold_;
        Database& database_;
    };

    /// Opens `connections` of them at once. A database in memory is one of its own for each connection, so it gets
    /// one, which every request waits for in turn.
    Databases(const std::string& file, unsigned connections);

    /// Each thread has a connection that it takes first, so that with as many connections as threads, none waits.
    Lent lend();

private:
    std::mutex writing_;
    std::vector<Slot> slots_;
};

}  // namespace suns
