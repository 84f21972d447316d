// Typed values by case-sensitive key, read from memory and kept in a file of the data folder.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene/math.hpp"
#include "platform/scene/value.hpp"

namespace quendral {

class StoreFile;
struct StoreContents;

using Stored = std::variant<bool, int, std::string, Vec3>;
using StoredValues = std::map<std::string, Stored, std::less<>>;

/// A store cannot be opened or written. The text is fit to show to the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Store {
public:
    /// Throws StoreError if the folder is unusable or the store is open elsewhere. No folder keeps nothing.
    explicit Store(const std::string& folder, const std::string& name = "progress");
    /// Commits, unless an exception has cut the frame short.
    ~Store();

    bool has(std::string_view key) const;
    std::vector<std::string> keys() const;  ///< Sorted.

    // An absent key, or one of another type, reads as false, 0, "" or the zero vector.
    bool getBool(std::string_view key) const;
    int getInt(std::string_view key) const;
    std::string getString(std::string_view key) const;
    Vec3 getVector(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void setVector(std::string_view key, const Vec3& value);
    void deleteAll();

    /// For scripts. An absent key shows as nothing and a vector as a list; other kinds are refused.
    Value show(std::string_view key) const;
    void set(std::string_view key, const Value& value);

    /// Writes all changes or none. After a failure they stay in memory and go with the next commit.
    bool commit();

    /// What the player has not been told yet: a damaged file was set aside, writing has begun to fail, or the game
    /// has put right what it read.
    std::vector<std::string> takeMessages();
    /// For the player, and the log.
    void tell(std::string message);

private:
    /// Opens the file and reads it, setting aside one that is not a store with a message that ends with `lost`.
    StoreContents open(std::string_view lost);
    /// Opens the file anew after it has gone, and marks every key to be written there.
    void reopen();
    template <class T> T get(std::string_view key) const;
    void put(std::string_view key, Stored value);
    void setDamagedAside(const std::string& name, const std::vector<std::string>& keys);

    std::string folder_;
    std::string name_;
    /// Null while no store is kept, or after the file has gone until it can be opened again.
    std::unique_ptr<StoreFile> file_;
    StoredValues values_;
    std::set<std::string> changed_;
    bool failing_ = false;
    std::vector<std::string> messages_;
};

/// The player's progress, opened in the Engine's data folder at its first use.
Store& store();

/// Ends a frame's transaction. Does not open a store that nobody has used.
void commitStore();

}  // namespace quendral
