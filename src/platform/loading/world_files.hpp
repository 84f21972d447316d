// The files of the world folder, parsed at first use and kept for as long as they stay the same.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

struct ScenePlan;

class WorldFiles {
public:
    using Definitions = std::map<std::string, Value, std::less<>>;

    /// Reads the folder. What was parsed is kept unless a file differs.
    static WorldFiles& open(const std::string& folder);
    static WorldFiles& current();  ///< The Engine's, opened at the first call.

    /// The file which that value names, from the world folder.
    const Value& file(const Value& path);
    /// The named definitions of all files under a folder. Refuses a name that is defined twice.
    const Definitions& definitions(const std::string& folder);
    /// The scene file which that value names, expanded.
    std::shared_ptr<const ScenePlan> plan(const Value& path);

private:
    std::string folder_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, Value> parsed_;
    std::map<std::string, Definitions> definitions_;
    std::map<std::string, std::shared_ptr<const ScenePlan>> plans_;
};

}  // namespace quendral
