// The SQLite file behind a Store, and the lock that keeps a second process away from it.
#pragma once

#include <utility>

#include "platform/storage/store.hpp"

struct sqlite3;

namespace quendral {

/// The file is there and readable, but what it holds is not a store.
class DamagedStore : public StoreError {
public:
    using StoreError::StoreError;
};

/// The file has been moved or deleted since it was opened, so no write reaches the path any more.
class MovedStore : public StoreError {
public:
    using StoreError::StoreError;
};

/// What a file holds: the values that could be read, and the keys of those that could not.
struct StoreContents {
    StoredValues values;
    std::vector<std::string> damagedKeys;
};

/// Every failure is a StoreError.
class StoreFile {
public:
    StoreFile(const std::string& folder, const std::string& name);
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    ~StoreFile();

    /// Opens the file, making it if need be, and checks all of it. A value that cannot be read costs only its key.
    StoreContents read();
    /// One durable transaction. A changed key without a value is deleted.
    void write(const std::set<std::string>& changed, const StoredValues& values);
    /// Closes the file and moves it to an unused name, which it returns.
    std::string setAside();
    /// Copies the file as it is to an unused name, which it returns.
    std::string keepCopy() const;
    /// What the player should hear of that was put right on the way.
    std::vector<std::string> takeNotes() { return std::exchange(notes_, {}); }

private:
    StoreContents readOpened();
    void setOddJournalsAside();
    void setOddJournalAside(const std::string& journal);

    std::string path_;
    int lock_ = -1;
    sqlite3* database_ = nullptr;
    std::vector<std::string> notes_;
};

}  // namespace quendral
