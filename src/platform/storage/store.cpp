// Typed values by case-sensitive key, read from memory and kept in a file of the data folder.
#include "platform/storage/store.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/scene/engine.hpp"
#include "platform/scene/fields.hpp"
#include "platform/storage/store_file.hpp"

namespace quendral {
namespace {

struct Progress : System {
    // Empty until the first use, which is how commitStore tells that there is nothing to write.
    std::optional<Store> store;
};

}  // namespace

Store::Store(const std::string& folder, const std::string& name) : folder_(folder), name_(name) {
    // Without a folder the file stays null and commit has nothing to do, so the values live in
    // memory only.
    if (folder.empty()) return;
    StoreContents contents = open(" could not be read, so the game starts afresh.");
    values_ = std::move(contents.values);
    if (!contents.damagedKeys.empty()) setDamagedAside(name, contents.damagedKeys);
}

StoreContents Store::open(std::string_view lost) {
    auto file = std::make_unique<StoreFile>(folder_, name_);
    StoreContents contents;
    try {
        contents = file->read();
    } catch (const DamagedStore&) {
        tell("The saved " + name_ + std::string(lost) + " The damaged file is kept as " + file->setAside());
        // The damaged file has been renamed by now, so this read makes a new, empty one at the
        // same path.
        contents = file->read();
    }
    for (std::string& note : file->takeNotes()) tell(std::move(note));
    // Handed over only once reading has succeeded. If anything above throws, the member stays
    // null, and the next commit with changes tries to reopen.
    file_ = std::move(file);
    return contents;
}

// The file has gone from under the game, alone or with its folder. What the game holds is the player's progress, so
// all of it goes into the file found there now, or into a new one. The folder itself is the player's to put back.
void Store::reopen() {
    // The old file must be let go first, because its lock would make the new one look as if the
    // game were already running.
    file_.reset();
    std::error_code error;
    if (!std::filesystem::is_directory(folder_, error)) {
        throw StoreError(
            fmt::format("The data folder {} has gone. Make it again, or put it back, and the game saves "
                        "there as soon as it is.",
                        folder_));
    }
    const StoreContents found = open(" found on its return could not be read, so the game writes all of it anew.");
    // Keys that only the found file has are marked too, so that the write deletes them. If the
    // file holds a and b while memory holds b and c, then a is deleted and b and c are written.
    for (const auto& [key, value] : found.values) changed_.insert(key);
    changed_.insert(found.damagedKeys.begin(), found.damagedKeys.end());
    for (const auto& [key, value] : values_) changed_.insert(key);
}

// The rest of the file is good, so it stays. The bad rows go from it once it has been copied as it was.
void Store::setDamagedAside(const std::string& name, const std::vector<std::string>& keys) {
    std::string listed;
    for (const std::string& key : keys) listed += (listed.empty() ? "'" : ", '") + key + "'";
    std::string message = fmt::format(
        "Some of the saved {} could not be read: {}. The game goes on as if {} never "
        "been set. ",
        name, listed, keys.size() == 1 ? "it had" : "they had");
    try {
        message += "The damaged file is kept as " + file_->keepCopy();
        // These keys have no value in memory, so the next commit deletes their rows, unless they
        // are set before then. This comes after the copy: if copying throws, nothing is marked and
        // the bad rows stay in the file.
        changed_.insert(keys.begin(), keys.end());
    } catch (const StoreError& error) {
        message += std::string("The damaged file stays as it is, since ") + error.what();
    }
    tell(std::move(message));
}

Store::~Store() {
    // While an exception unwinds, the changes may be half of what a frame meant to make, so they
    // are not written.
    if (std::uncaught_exceptions() == 0) commit();
}

bool Store::has(std::string_view key) const { return values_.contains(key); }

std::vector<std::string> Store::keys() const {
    std::vector<std::string> result;
    for (const auto& [key, value] : values_) result.push_back(key);
    return result;
}

template <class T> T Store::get(std::string_view key) const {
    const auto found = values_.find(key);
    // Null for a value of another type as well, so a text read as a number gives 0 and not an
    // exception.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

bool Store::getBool(std::string_view key) const { return get<bool>(key); }
int Store::getInt(std::string_view key) const { return get<int>(key); }
std::string Store::getString(std::string_view key) const { return get<std::string>(key); }
Vec3 Store::getVector(std::string_view key) const { return get<Vec3>(key); }

void Store::put(std::string_view key, Stored value) {
    const auto found = values_.find(key);
    // Setting the same value again marks nothing, so code may do it every frame without causing a
    // write. The comparison includes the type: the number 1 over the flag true is a change.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Store::setBool(std::string_view key, bool value) { put(key, value); }
void Store::setInt(std::string_view key, int value) { put(key, value); }
void Store::setString(std::string_view key, std::string_view value) { put(key, std::string(value)); }
void Store::setVector(std::string_view key, const Vec3& value) { put(key, value); }

void Store::deleteAll() {
    // The keys must be noted before the values go, since a changed key without a value is what
    // tells the file to delete a row.
    for (const auto& [key, value] : values_) changed_.insert(key);
    values_.clear();
}

Value Store::show(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return {};
    return std::visit([]<class T>(const T& value) { return Codec<T>::show(value); }, found->second);
}

void Store::set(std::string_view key, const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return setBool(key, value.flag());
        case Value::Kind::Number: return setInt(key, value.integer());
        case Value::Kind::Text: return setString(key, value.text());
        case Value::Kind::List: return setVector(key, Codec<Vec3>::read(value, {}));
        default: value.refuse("a stored value is a bool, a whole number, a text or [x, y, z]");
    }
}

bool Store::commit() {
    if (changed_.empty() || folder_.empty()) return true;
    try {
        try {
            // Null here means that an earlier reopening failed, so each commit with changes tries
            // again until the folder is back.
            if (!file_) reopen();
            file_->write(changed_, values_);
        } catch (const MovedStore&) {
            // The file went away since the last save. Reopening marks all keys, so the second
            // write carries the whole store and not just this frame's changes.
            reopen();
            file_->write(changed_, values_);
        }
    } catch (const StoreError& error) {
        // Only the first failure in a row is told, or the player would get the same message every
        // frame. A commit that writes successfully resets this.
        if (!std::exchange(failing_, true)) {
            tell(std::string("Saving failed, and the game will keep trying. ") + error.what());
        }
        return false;
    }
    // Reached only after the write has gone through, so after a failure the keys stay marked for
    // the next commit.
    changed_.clear();
    failing_ = false;
    return true;
}

void Store::tell(std::string message) {
    logLine(message);
    messages_.push_back(std::move(message));
}

std::vector<std::string> Store::takeMessages() { return std::exchange(messages_, {}); }

Store& store() {
    auto& progress = engine().system<Progress>();
    // If opening throws, the optional stays empty and the next call tries again.
    if (!progress.store) progress.store.emplace(engine().options().dataFolder);
    return *progress.store;
}

void commitStore() {
    auto& progress = engine().system<Progress>();
    if (progress.store) progress.store->commit();
}

}  // namespace quendral
