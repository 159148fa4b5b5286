#include "server/database.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "protocol/wire.h"

namespace suns {
namespace {

constexpr int application_id = 0x35'30'53'55;  // "50SU", in the file's header.
constexpr int longest_lock_wait_ms = 100;

constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS planets (
        id INTEGER PRIMARY KEY, alarmatk INT, flotteatk TEXT, idatk INT, date INT, ress INT,
        typea INT, typeb INT, typec INT, typed INT, typee INT, typef INT, typeg INT, science INT, def INT,
        idnow INT, idname TEXT, varress INT, varship INT, varscience INT, vardef INT, idguildname TEXT, idguild INT
    ) STRICT;

    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, name TEXT, score INT,
        ress INT DEFAULT 0, ship INT DEFAULT 0, science INT DEFAULT 0, def INT DEFAULT 0, grade INT DEFAULT 0,
        guildname TEXT DEFAULT '0', guildid INT,
        guildinvit TEXT DEFAULT '0', invited_to INT  -- The invitation as it was sent, and the guild that it names.
    ) STRICT;
    CREATE INDEX IF NOT EXISTS players_by_score ON players (score DESC);
    CREATE INDEX IF NOT EXISTS players_by_ress ON players (ress DESC);
    CREATE INDEX IF NOT EXISTS players_by_ship ON players (ship DESC);
    CREATE INDEX IF NOT EXISTS players_by_science ON players (science DESC);
    CREATE INDEX IF NOT EXISTS players_by_def ON players (def DESC);
    CREATE INDEX IF NOT EXISTS players_by_guild ON players (guildid, score DESC);

    CREATE TABLE IF NOT EXISTS messages (
        arrival INTEGER PRIMARY KEY,  -- Orders the chat, since the senders' clocks may disagree.
        id INT, str TEXT, destid INT, dated INT, envoyeurid INT, destname TEXT, envoyeurname TEXT, type INT
    ) STRICT;
    CREATE INDEX IF NOT EXISTS messages_by_channel ON messages (type);
    CREATE INDEX IF NOT EXISTS messages_by_destination ON messages (type, destid);
    CREATE INDEX IF NOT EXISTS messages_by_sender ON messages (type, envoyeurid);
)";

void check_usable(SQLite::Database& file, bool checks_integrity) {
    const bool is_new = file.execAndGet("SELECT count(*) FROM sqlite_schema").getInt() == 0;
    const bool is_ours = file.execAndGet("PRAGMA application_id").getInt() == application_id;
    if (!is_new && !is_ours) throw std::runtime_error("it belongs to another program");
    if (checks_integrity && file.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw std::runtime_error("it is damaged");
    }
}

/// SQLite would write a number out too, but allocates for each.
void append_value(std::string& row, const SQLite::Column& value) {
    row += value.isInteger() ? std::to_string(value.getInt64()) : value.getString();
}

/// One use of a kept statement. A statement left unfinished would hold its transaction open.
class Execution {
public:
    Execution(SQLite::Statement& statement, const Database::Values& values) : statement_(statement) {
        int parameter = 0;
        for (const auto& value : values)
            std::visit([&](const auto& held) { statement.bind(++parameter, held); }, value);
    }
    ~Execution() { statement_.tryReset(); }
    Execution(const Execution&) = delete;
    Execution& operator=(const Execution&) = delete;

    SQLite::Statement* operator->() const { return &statement_; }

private:
    SQLite::Statement& statement_;
};

}  // namespace

Database::Database(const std::string& file, GroupCommit& commits, bool checks_integrity)
    : file_(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, longest_lock_wait_ms),
      commits_(commits) {
    check_usable(file_, checks_integrity);
    // A commit reaches the operating system at once and the disk at the next checkpoint: a crash loses nothing, a
    // power cut the last moments, and neither damages the file.
    file_.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA cache_size = -32768");
    file_.exec(fmt::format("BEGIN IMMEDIATE; PRAGMA application_id = {}; {} COMMIT", application_id, schema));
}

void Database::write(std::string_view sql, const Values& values) {
    write([&](Database& database) { database.run(sql, values); });
}

void Database::write(const Change& change) { commits_.commit(*this, change); }

void Database::run(std::string_view sql, const Values& values) { Execution(prepared(sql), values)->exec(); }

std::vector<std::string> Database::rows(std::string_view sql, const Values& values) {
    std::vector<std::string> rows;
    for (const Execution query(prepared(sql), values); query->executeStep();) {
        std::string& row = rows.emplace_back();
        for (int column = 0; column < query->getColumnCount(); ++column) {
            if (column > 0) row += field_separator;
            append_value(row, query->getColumn(column));
        }
    }
    return rows;
}

std::int64_t Database::number(std::string_view sql, const Values& values) {
    const Execution query(prepared(sql), values);
    return query->executeStep() ? query->getColumn(0).getInt64() : 0;
}

SQLite::Statement& Database::prepared(std::string_view sql) {
    if (const auto kept = statements_.find(sql); kept != statements_.end()) return kept->second;
    const std::string text(sql);
    return statements_.try_emplace(text, file_, text).first->second;
}

bool Database::is_in_transaction() { return sqlite3_get_autocommit(file_.getHandle()) == 0; }

void GroupCommit::commit(Database& own, const Database::Change& change) {
    Waiting write{.change = &change};
    std::unique_lock lock(mutex_);
    waiting_.push_back(&write);
    while (!write.is_done) {
        if (is_committing_) {
            committed_.wait(lock);
            continue;
        }
        // This thread commits every write that waits, its own among them, while the next ones gather.
        is_committing_ = true;
        const std::vector<Waiting*> batch = std::exchange(waiting_, {});
        lock.unlock();
        commit_together(writer_ ? *writer_ : own, batch);
        lock.lock();
        for (Waiting* committed : batch) committed->is_done = true;
        is_committing_ = false;
        committed_.notify_all();
    }
    if (write.failure) std::rethrow_exception(write.failure);
}

void GroupCommit::commit_together(Database& database, const std::vector<Waiting*>& batch) {
    // Savepoints only where there is another write to keep when one fails.
    const bool is_shared = batch.size() > 1;
    try {
        database.run("BEGIN IMMEDIATE");
        for (Waiting* write : batch) {
            if (is_shared) database.run("SAVEPOINT one_write");
            try {
                (*write->change)(database);
                if (is_shared) database.run("RELEASE one_write");
            } catch (...) {
                // A refusal goes back to its write like any failure. A full disk or a lost file ends the whole
                // transaction, and every write in it fails.
                if (!is_shared || !database.is_in_transaction()) throw;
                write->failure = std::current_exception();
                database.run("ROLLBACK TO one_write");
                database.run("RELEASE one_write");
            }
        }
        database.run("COMMIT");
    } catch (...) {
        for (Waiting* write : batch) write->failure = std::current_exception();
        if (database.is_in_transaction()) database.file_.tryExec("ROLLBACK");
    }
}

Databases::Databases(const std::string& file, unsigned connections) {
    // SQLite counts its memory under one lock for the whole process, which the threads would take turns at. It can be
    // told not to only before its first use; after that the call is refused and changes nothing.
    static const int counts_no_memory = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)counts_no_memory;
    if (file == ":memory:" || file.empty()) connections = 1;
    slots_ = std::vector<Slot>(std::max(connections, 1U));
    for (Slot& slot : slots_) slot.database = std::make_unique<Database>(file, commits_, &slot == &slots_.front());
    if (slots_.size() == 1) return;
    writer_ = std::make_unique<Database>(file, commits_, false);
    commits_.write_on(*writer_);
}

Databases::Lent Databases::lend() {
    static std::atomic<std::size_t> threads_seen = 0;
    thread_local const std::size_t own = threads_seen++;
    for (std::size_t tried = 0; tried < slots_.size(); ++tried) {
        Slot& slot = slots_[(own + tried) % slots_.size()];
        if (slot.in_use.try_lock()) return Lent(slot);
    }
    Slot& slot = slots_[own % slots_.size()];
    slot.in_use.lock();
    return Lent(slot);
}

}  // namespace suns
