// The file holds one table of (key, type, value), all text, so that any SQLite tool can show a save.
#include "platform/storage/store_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/scene/value.hpp"
#include "platform/storage/new_file.hpp"
#include "platform/storage/plain_file.hpp"

namespace quendral {
namespace {

constexpr const char* columns = "key, type, value";

/// Another program holds the file, as a tool that shows a save may.
class InUse : public StoreError {
public:
    using StoreError::StoreError;
};

/// One SQL statement, run at once and then stepped through its rows.
class Query {
public:
    Query(sqlite3* database, const std::string& sql, std::initializer_list<std::string_view> arguments = {})
        : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database, sql.c_str(), -1, &prepared, nullptr));
        statement_.reset(prepared);
        int position = 0;
        for (const std::string_view text : arguments) {
            check(sqlite3_bind_text(prepared, ++position, text.data(), int(text.size()), SQLITE_TRANSIENT));
        }
        next();
    }

    bool hasRow() const { return hasRow_; }
    void next() { hasRow_ = check(sqlite3_step(statement_.get())) == SQLITE_ROW; }

    std::string text(int column) const {
        const auto* bytes = sqlite3_column_text(statement_.get(), column);
        return bytes ? std::string(bytes, bytes + sqlite3_column_bytes(statement_.get(), column)) : std::string();
    }
    bool isNull(int column) const { return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL; }

private:
    int check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        const std::string file = sqlite3_db_filename(database_, "main");
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw InUse(file + " is in use by another program");
        if (code == SQLITE_FULL) {
            throw StoreError(file +
                             " cannot grow: the disk is full. Free some space, and the game saves as soon as "
                             "there is room.");
        }
        // SQLite writes no more to a file that has been moved or deleted, as with the folder that it was in.
        if (sqlite3_extended_errcode(database_) == SQLITE_READONLY_DBMOVED) throw MovedStore(file + " has gone");
        const auto reason = fmt::format("{}: {}", file, sqlite3_errmsg(database_));
        // Our statements are fixed, so a plain error means that the table is not ours.
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw DamagedStore(reason);
        throw StoreError(reason);
    }

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
    bool hasRow_ = false;
};

void execute(sqlite3* database, const std::string& sql, std::initializer_list<std::string_view> arguments = {}) {
    const Query done(database, sql, arguments);
}

struct Encoded {
    std::string type;
    std::string text;
};

Encoded encode(bool flag) { return {"bool", flag ? "true" : "false"}; }
Encoded encode(int number) { return {"int", std::to_string(number)}; }
Encoded encode(const std::string& text) { return {"string", text}; }
Encoded encode(const Vec3& vector) { return {"vector", fmt::format("{} {} {}", vector.x, vector.y, vector.z)}; }

/// Reads a number, and the blank after it, off the front of the text.
template <class T> bool take(std::string_view& text, T& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    if (text.starts_with(' ')) text.remove_prefix(1);
    return error == std::errc{};
}

std::optional<Stored> decode(std::string_view type, std::string_view text) {
    if (type == "string") return std::string(text);
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    if (int number = 0; type == "int" && take(text, number) && text.empty()) return number;
    if (Vec3 v{}; type == "vector" && take(text, v.x) && take(text, v.y) && take(text, v.z) && text.empty()) return v;
    return std::nullopt;
}

/// The columns of the table as it is made, with the primary key. Without that key a row written again would be a
/// second row, and which of them is read back would be chance.
bool hasOurTable(sqlite3* database) {
    constexpr std::pair<std::string_view, std::string_view> expected[] = {{"key", "1"}, {"type", "0"}, {"value", "0"}};
    std::size_t index = 0;
    for (Query column(database, "PRAGMA table_info(entries)"); column.hasRow(); column.next(), ++index) {
        if (index == std::size(expected) || column.text(1) != expected[index].first ||
            column.text(5) != expected[index].second) {
            return false;
        }
    }
    return index == std::size(expected);
}

/// The system lets go of the lock when the process ends, however it ends.
int takeLock(const std::string& folder, const std::string& name) {
    const auto unusable = [&](int cause) {
        return StoreError(
            fmt::format("The data folder {} cannot be used: {}. Make it a folder that the game may write "
                        "in, or name another with --data, and start the game again.",
                        cause == ENAMETOOLONG ? excerpt(folder) : folder, std::strerror(cause)));
    };
    // SQLite takes paths of some hundred bytes only; the journal's is the longest of the store's.
    std::error_code error;
    const std::size_t longest =
        std::filesystem::absolute(folder, error).string().size() + name.size() + std::strlen("/.sqlite-journal");
    if (longest >= std::size_t(sqlite3_vfs_find(nullptr)->mxPathname)) throw unusable(ENAMETOOLONG);
    std::filesystem::create_directories(folder, error);
    if (error) throw unusable(error.value());
    std::string reason;
    const std::string path = folder + "/" + name + ".lock";
    const int lock = openPlainFile(path, O_RDWR | O_CREAT, 0600, reason);
    if (lock < 0) {
        const int cause = errno;
        throw oddFileAt(path) ? StoreError(reason) : unusable(cause);
    }
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;

    const int cause = errno;
    close(lock);
    if (cause == EWOULDBLOCK) throw StoreError("The game is already running with the data folder " + folder);
    throw unusable(cause);
}

/// The first free name of the form `path.damaged-N`.
std::string unusedAsideName(const std::string& path) {
    std::string aside;
    std::error_code ignored;
    int number = 0;
    do {
        aside = fmt::format("{}.damaged-{}", path, ++number);
    } while (std::filesystem::exists(std::filesystem::symlink_status(aside, ignored)));
    return aside;
}

}  // namespace

// An absolute path, because SQLite takes one that begins with "file:" for an address.
StoreFile::StoreFile(const std::string& folder, const std::string& name)
    : path_(std::filesystem::absolute(folder) / (name + ".sqlite")), lock_(takeLock(folder, name)) {}

StoreFile::~StoreFile() {
    sqlite3_close(database_);
    close(lock_);
}

StoreContents StoreFile::read() {
    if (const auto kind = oddFileAt(path_)) throw StoreError(oddFileRefusal(path_, *kind));
    if (sqlite3_open(path_.c_str(), &database_) != SQLITE_OK) {
        // SQLite makes the file that a link leads to, but not the folder that it would lie in.
        if (const auto kind = brokenLinkAt(path_)) throw StoreError(oddFileRefusal(path_, *kind));
        throw StoreError(fmt::format("{}: {}", path_, sqlite3_errmsg(database_)));
    }
    try {
        return readOpened();
    } catch (const InUse& error) {
        throw StoreError(std::string(error.what()) + ". Close that program and start the game again.");
    }
}

StoreContents StoreFile::readOpened() {
    setOddJournalsAside();
    execute(database_, "PRAGMA synchronous = EXTRA");
    if (Query(database_, "PRAGMA integrity_check").text(0) != "ok") throw DamagedStore(path_ + " is inconsistent");
    if (!Query(database_, "SELECT 1 FROM sqlite_master").hasRow()) {
        execute(database_, fmt::format("CREATE TABLE entries ({}, PRIMARY KEY (key)) WITHOUT ROWID", columns));
    }
    if (!hasOurTable(database_)) throw DamagedStore(path_ + " does not hold the table of a store");
    // A trigger could change what a save writes, and a view hides behind another name; a store has neither.
    if (Query(database_, "SELECT 1 FROM sqlite_master WHERE type IN ('trigger', 'view')").hasRow()) {
        throw DamagedStore(path_ + " holds triggers or views, which no store has");
    }

    StoreContents contents;
    for (Query rows(database_, fmt::format("SELECT {} FROM entries", columns)); rows.hasRow(); rows.next()) {
        auto value = rows.isNull(1) || rows.isNull(2) ? std::nullopt : decode(rows.text(1), rows.text(2));
        if (value) {
            contents.values.emplace(rows.text(0), std::move(*value));
        } else {
            contents.damagedKeys.push_back(rows.text(0));
        }
    }
    return contents;
}

void StoreFile::write(const std::set<std::string>& changed, const StoredValues& values) {
    try {
        execute(database_, "BEGIN IMMEDIATE");
        for (const std::string& key : changed) {
            if (const auto found = values.find(key); found != values.end()) {
                const Encoded row = std::visit([](const auto& value) { return encode(value); }, found->second);
                execute(database_, "REPLACE INTO entries VALUES (?, ?, ?)", {key, row.type, row.text});
            } else {
                execute(database_, "DELETE FROM entries WHERE key = ?", {key});
            }
        }
        execute(database_, "COMMIT");
    } catch (const StoreError&) {
        sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// SQLite makes its journal, or in WAL mode its log and the index of it, as plain files beside the file that a link
// leads to. Anything else in their place is none of the game's: SQLite could not make it, or would follow a link to
// another file. What SQLite needs to finish or undo a save is always a plain file, so nothing of the store goes with
// this one, and a plain one is never touched.
void StoreFile::setOddJournalsAside() {
    const char* file = sqlite3_db_filename(database_, "main");
    for (const std::string& journal : {std::string(sqlite3_filename_journal(file)),
                                       std::string(sqlite3_filename_wal(file)), std::string(file) + "-shm"}) {
        setOddJournalAside(journal);
    }
}

void StoreFile::setOddJournalAside(const std::string& journal) {
    const auto kind = oddFileAt(journal, false);
    if (!kind) return;
    const std::string aside = unusedAsideName(journal);
    if (std::rename(journal.c_str(), aside.c_str()) != 0) {
        throw StoreError(
            fmt::format("{} is {}, not a journal of the game's, and it cannot be moved aside: {}. Move it "
                        "out of the way and start the game again.",
                        journal, *kind, std::strerror(errno)));
    }
    notes_.push_back(fmt::format("{} was {}, not a journal of the game's, so it is kept as {}. Nothing saved is lost.",
                                 journal, *kind, aside));
}

std::string StoreFile::setAside() {
    sqlite3_close(database_);
    database_ = nullptr;

    const std::string aside = unusedAsideName(path_);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        throw StoreError(fmt::format("{} is damaged and cannot be set aside: {}", path_, std::strerror(errno)));
    }
    return aside;
}

// No transaction is open between frames, so the file on its own is whole.
std::string StoreFile::keepCopy() const {
    const std::string aside = unusedAsideName(path_);
    if (const auto failure = copyToNewFile(path_, aside)) {
        throw StoreError(fmt::format("{} cannot be copied to {}: {}", path_, aside, *failure));
    }
    return aside;
}

}  // namespace quendral
