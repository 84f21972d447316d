// The files of the world folder, parsed at first use and kept for as long as they stay the same.
#include "platform/loading/world_files.hpp"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "platform/loading/name_index.hpp"
#include "platform/loading/scene_plan.hpp"
#include "platform/loading/yaml.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/plain_file.hpp"

namespace quendral {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::directory_entry& entry) {
    // Sized beforehand and read as raw bytes, so the count matches the size on disk. A file that
    // shrinks in between gives a short read, which is thrown as unreadable.
    std::string text(entry.file_size(), '\0');
    std::ifstream stream(entry.path(), std::ios::binary);
    if (!stream.read(text.data(), std::ssize(text))) throw BadValue({}, "cannot read " + entry.path().string());
    return text;
}

/// Whatever the files hold, the values read from them take some thirty times their size.
constexpr std::uintmax_t largestFile = 1'000'000;
constexpr std::uintmax_t largestWorld = 8'000'000;

std::map<std::string, std::string> readTexts(const fs::path& folder) {
    std::map<std::string, std::string> texts;
    // A missing folder counts as an empty world; the complaint comes once a file is asked for by
    // name.
    if (!fs::is_directory(folder)) return texts;
    std::uintmax_t total = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Comes before the checks below, so files with other endings may be of any kind or size.
        if (entry.path().extension() != ".yaml") continue;
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        // A folder's files are read in their turn; anything else under such a name was meant to be read, and cannot.
        auto kind = brokenLinkAt(entry.path());
        if (!kind) kind = oddFileAt(entry.path());
        if (kind == "a folder") continue;
        if (kind) throw BadValue({}, fmt::format("{} is {}, not a file that can be read", name, *kind));
        const std::uintmax_t size = entry.file_size();
        if (size > largestFile) {
            throw BadValue(
                {}, fmt::format("{} is {} bytes long, and a world file may be at most {}", name, size, largestFile));
        }
        total += size;
        if (total > largestWorld) {
            throw BadValue({}, fmt::format("the world's files come to more than {} bytes with {}", largestWorld, name));
        }
        texts[name] = readText(entry);
    }
    return texts;
}

// Refers to the one static WorldFiles, so a later open() also changes what current() gives.
struct OpenWorld : System {
    WorldFiles& files = WorldFiles::open(engine().options().worldFolder);
};

}  // namespace

WorldFiles& WorldFiles::current() { return engine().system<OpenWorld>().files; }

WorldFiles& WorldFiles::open(const std::string& folder) {
    static WorldFiles files;
    auto texts = readTexts(folder);
    // Compares every name and byte. One changed, added or removed file drops all that was parsed,
    // defined and planned, since any of it may rest on that file. References given out by file()
    // and definitions() end with it.
    if (texts != files.texts_) {
        files = {};
        files.texts_ = std::move(texts);
    }
    files.folder_ = folder;
    return files;
}

const Value& WorldFiles::file(const Value& path) {
    const std::string& name = path.text();
    // Entries of a std::map do not move, so the reference stays good while other files are parsed,
    // until open() finds a difference.
    if (const auto found = parsed_.find(name); found != parsed_.end()) return found->second;
    const auto text = texts_.find(name);
    if (text == texts_.end()) {
        path.refuse("there is no file '" + excerpt(name) + "' in " + folder_ + alikeAmong(name, texts_));
    }
    return parsed_.emplace(name, parseYaml(text->second, name)).first->second;
}

const WorldFiles::Definitions& WorldFiles::definitions(const std::string& folder) {
    if (const auto found = definitions_.find(folder); found != definitions_.end()) return found->second;
    // The slash keeps `ui` from also taking in `uikit/a.yaml`.
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    Definitions all;
    for (const auto& [path, text] : texts_) {
        // An empty file parses to Nothing, which has no map to walk, so it is skipped rather than
        // refused.
        if (!path.starts_with(prefix) || file(path).is(Value::Kind::Nothing)) continue;
        for (const auto& [name, definition] : file(path).map()) {
            const auto [first, isNew] = all.emplace(name, definition);
            if (!isNew)
                definition.refuse("'" + excerpt(name) + "' is already defined at " + placeOf(first->second.origin()));
        }
    }
    return definitions_.emplace(folder, std::move(all)).first->second;
}

std::shared_ptr<const ScenePlan> WorldFiles::plan(const Value& path) {
    auto& plan = plans_[path.text()];
    // If planning throws, the slot stays null and the next call tries again. The shared pointer
    // lets a caller keep its plan even after open() has emptied the cache.
    if (!plan) plan = planScene(*this, path);
    return plan;
}

}  // namespace quendral
