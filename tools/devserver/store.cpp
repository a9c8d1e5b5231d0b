/*
 * Keeps records, names and counters in one SQLite file, with a cache of what the current
 * transaction has touched. Opened records and moved counters stay in memory until commit writes
 * them, while names and deletions go to the database at once, inside the same transaction. A
 * commit kept off the disk leaves that transaction open, and the next begin carries on in it.
 */
#include "devserver/store.h"

#include <sqlite3.h>

#include <utility>

namespace morvask::devserver {
namespace {

constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS records (kind TEXT, key INTEGER, body BLOB, PRIMARY KEY (kind, key)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS names (kind TEXT, name TEXT COLLATE NOCASE, id INTEGER, PRIMARY KEY (kind, name));
    CREATE TABLE IF NOT EXISTS counters (name TEXT PRIMARY KEY, value INTEGER);
)";

constexpr auto kIgnoreRows = [](sqlite3_stmt*) {};

}  // namespace

/// Prepared statements over one SQLite connection.
class Store::Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite can hand back a connection even when opening fails, so it is owned before the
        // check: the error text is read from it, and it still gets closed.
        connection_.reset(opened);
        check(result);
        check(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
    }

    /// Runs `sql`, a literal, and calls `eachRow` for each row of its result.
    template <class EachRow, class... Values>
    void run(const char* sql, EachRow eachRow, const Values&... values) {
        // Resets the cached statement on every way out, a throw included, so that the next call
        // can bind it anew. `eachRow` must not run the same literal, as it would get the very
        // statement being stepped.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement{prepared(sql), &sqlite3_reset};
        [[maybe_unused]] int place = 0;
        (check(bind(statement.get(), ++place, values)), ...);
        int result = 0;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) eachRow(statement.get());
        if (result != SQLITE_DONE) check(result);
    }

    bool isInTransaction() const { return !sqlite3_get_autocommit(connection_.get()); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static int bind(sqlite3_stmt* statement, int place, Id value) {
        return sqlite3_bind_int64(statement, place, value);
    }
    // SQLITE_STATIC makes no copy, so the text must outlive the stepping; it does, because the
    // arguments of `run` last until it returns.
    static int bind(sqlite3_stmt* statement, int place, std::string_view value) {
        return sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }
    static int bind(sqlite3_stmt* statement, int place, const ByteArray& value) {
        return sqlite3_bind_blob(statement, place, value.bytes().data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    sqlite3_stmt* prepared(const char* sql) {
        if (const auto found = statements_.find(sql); found != statements_.end()) return found->second.get();
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        statements_.emplace(sql, Statement{statement, &sqlite3_finalize});
        return statement;
    }

    void check(int result) const {
        if (result != SQLITE_OK)
            throw std::runtime_error{std::string{"database: "} + sqlite3_errmsg(connection_.get())};
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, &sqlite3_close};
    // Keyed by the address of the literal, not by its text, so a string built at run time must not
    // be passed. Declared after the connection so that the statements are finalized first:
    // sqlite3_close refuses while some remain.
    std::map<const char*, Statement> statements_;
};

Store::Store(const std::filesystem::path& file) : database_{std::make_unique<Database>(file)} {}

Store::~Store() = default;

void Store::begin() {
    // After a held commit the database is still in its transaction, and SQLite refuses a BEGIN
    // inside another.
    if (!std::exchange(isHeld_, false)) database_->run("BEGIN", kIgnoreRows);
}

void Store::commit(bool onDisk) {
    for (const auto& [place, slot] : open_) {
        ByteArray body;
        auto wire = protocol::Wire::writing(body);
        slot->fields(wire);
        // A record made in this transaction has no stored bytes, so it differs and is written even
        // with its defaults. One that encodes to the bytes it was read from costs no write.
        if (body != slot->stored) {
            database_->run("REPLACE INTO records VALUES (?, ?, ?)", kIgnoreRows, place.first, place.second, body);
        }
    }
    for (const auto& [name, value] : counters_) {
        database_->run("REPLACE INTO counters VALUES (?, ?)", kIgnoreRows, std::string_view{name}, value);
    }
    if (onDisk) {
        database_->run("COMMIT", kIgnoreRows);
    } else {
        isHeld_ = true;
    }
    open_.clear();
    erased_.clear();
    counters_.clear();
}

void Store::rollBack() {
    isHeld_ = false;
    open_.clear();
    erased_.clear();
    counters_.clear();
    // SQLite ends a transaction by itself after some errors, and ROLLBACK would then fail.
    // Otherwise this undoes everything since BEGIN, including earlier commits that were held off
    // the disk.
    if (database_->isInTransaction()) database_->run("ROLLBACK", kIgnoreRows);
}

Id Store::nextId(std::string_view counter) {
    auto found = counters_.find(counter);
    if (found == counters_.end()) {
        Id value = 0;
        database_->run(
            "SELECT value FROM counters WHERE name = ?",
            [&](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); }, counter);
        found = counters_.emplace(counter, value).first;
    }
    // With 7 stored, the first call reads it and gives 8, and the next gives 9 from memory; with
    // no row the first gives 1. A rollback forgets the moves, so the same numbers are given again.
    return ++found->second;
}

std::optional<Id> Store::findName(std::string_view index, std::string_view name) {
    std::optional<Id> id;
    database_->run(
        "SELECT id FROM names WHERE kind = ? AND name = ?",
        [&](sqlite3_stmt* row) { id = sqlite3_column_int64(row, 0); }, index, name);
    return id;
}

void Store::setName(std::string_view index, std::string_view name, Id id) {
    database_->run("REPLACE INTO names VALUES (?, ?, ?)", kIgnoreRows, index, name, id);
}

void Store::eraseName(std::string_view index, std::string_view name) {
    database_->run("DELETE FROM names WHERE kind = ? AND name = ?", kIgnoreRows, index, name);
}

Store::Slot* Store::findOpen(std::string_view kind, Id key) {
    const auto found = open_.find({kind, key});
    return found == open_.end() ? nullptr : found->second.get();
}

void Store::adopt(std::string_view kind, Id key, std::unique_ptr<Slot> slot, std::optional<ByteArray> stored) {
    if (stored) {
        try {
            auto wire = protocol::Wire::reading(*stored);
            slot->fields(wire);
        } catch (const DecodeError&) {
            // A record with fewer fields than the type now lists runs out exactly at its end, and
            // the rest keep their defaults. Bytes left over at the failure mean that the content
            // itself is wrong.
            const bool isFromAnEarlierVersion = stored->remaining() == 0;
            if (!isFromAnEarlierVersion)
                throw std::runtime_error{fmt::format("the stored {} {} is damaged", kind, key)};
        }
    }
    slot->stored = std::move(stored);
    open_[{kind, key}] = std::move(slot);
}

std::optional<ByteArray> Store::read(std::string_view kind, Id key) {
    std::optional<ByteArray> body;
    const auto takeBody = [&](sqlite3_stmt* row) {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(row, 0));
        body.emplace(std::span{bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, 0))});
    };
    database_->run("SELECT body FROM records WHERE kind = ? AND key = ?", takeBody, kind, key);
    return body;
}

void Store::erase(std::string_view kind, Id key) {
    // Left in `open_`, the record would be written back by commit; `erased_` keeps it alive for
    // the references already handed out.
    if (auto entry = open_.extract({kind, key})) erased_.push_back(std::move(entry.mapped()));
    database_->run("DELETE FROM records WHERE kind = ? AND key = ?", kIgnoreRows, kind, key);
}

std::vector<Id> Store::keys(std::string_view kind) {
    // Records made in this transaction may have no row yet, so both sources are joined: rows 2 and
    // 5 with open records 3 and 5 give 2, 3, 5.
    std::set<Id> all;
    database_->run(
        "SELECT key FROM records WHERE kind = ?", [&](sqlite3_stmt* row) { all.insert(sqlite3_column_int64(row, 0)); },
        kind);
    for (const auto& [place, slot] : open_) {
        if (place.first == kind) all.insert(place.second);
    }
    return {all.begin(), all.end()};
}

}  // namespace morvask::devserver
