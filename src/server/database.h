#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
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

class GroupCommit;

/// A sector's SQLite file. Each statement is prepared once and kept; whatever fails throws `std::runtime_error`.
class Database {
public:
    /// What a statement's parameters ?1, ?2, ... stand for.
    using Values = std::vector<std::variant<std::int64_t, std::string>>;

    /// A write of several statements, made with `run`, `rows` and `number` on the database that it is given, which
    /// may be another connection to the same file. It must not call `write`.
    using Change = std::function<void(Database&)>;

    /// Opens the file, or creates it. One that belongs to another program is left as it is, and so is one that is
    /// damaged, if `checks_integrity`: the check reads the whole file, so one connection of a process is enough.
    /// Every write goes through `commits`.
    Database(const std::string& file, GroupCommit& commits, bool checks_integrity = true);

    /// Runs a statement as a write that outlives the process once this returns, and changes nothing if it throws.
    void write(std::string_view sql, const Values& values);

    /// The same for a change of several statements: all of it, or none of it.
    void write(const Change& change);

    /// A statement within a change.
    void run(std::string_view sql, const Values& values = {});

    /// The rows of a query, each with its columns joined by "-" like the fields of a record.
    std::vector<std::string> rows(std::string_view sql, const Values& values);

    /// The one number that a query gives; 0 when it has no row.
    std::int64_t number(std::string_view sql, const Values& values);

private:
    friend class GroupCommit;

    SQLite::Statement& prepared(std::string_view sql);
    bool is_in_transaction();

    SQLite::Database file_;
    GroupCommit& commits_;
    std::map<std::string, SQLite::Statement, std::less<>> statements_;
};

/// The writes of one process to one file. A write that comes while another is being committed waits, and all that have
/// come meanwhile are then committed together in one transaction, by whichever of their threads comes first. Each
/// returns only once its transaction has been committed, so that what a client has been told is stored survives a
/// kill of the server; a change that fails is undone alone, and the others are still committed. Since the writes take
/// turns in the process, none of them waits on the file's lock, which a write from outside still may.
class GroupCommit {
public:
    /// On `writer` if one is set, and otherwise on `own`.
    void commit(Database& own, const Database::Change& change);

    /// A connection only for writes keeps what it has read of the file, where one that another connection has written
    /// to since its last transaction must read it all again.
    void write_on(Database& writer) { writer_ = &writer; }

private:
    struct Waiting {
        const Database::Change* change;
        std::exception_ptr failure;
        bool is_done = false;
    };

    static void commit_together(Database& database, const std::vector<Waiting*>& batch);

    std::mutex mutex_;
    std::condition_variable committed_;
    std::vector<Waiting*> waiting_;
    bool is_committing_ = false;
    Database* writer_ = nullptr;
};

/// Connections to one sector file, each lent to one request at a time, so that reads go side by side.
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

    /// Opens `connections` of them at once, and one more for the writes when there are several. A database in memory
    /// is one of its own for each connection, so it gets one, which every request waits for in turn.
    Databases(const std::string& file, unsigned connections);

    /// Each thread has a connection that it takes first, so that with as many connections as threads, none waits.
    Lent lend();

private:
    GroupCommit commits_;
    std::vector<Slot> slots_;
    std::unique_ptr<Database> writer_;
};

}  // namespace suns
