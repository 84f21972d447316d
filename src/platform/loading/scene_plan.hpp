// A scene file with its prefabs, includes and edits worked in: a tree of plain object entries.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/loading/blame.hpp"

namespace quendral {

class WorldFiles;

struct PlannedObject {
    std::string name;
    Value entry;
    SiteChain site;
    PlannedObject* above = nullptr;
    std::vector<PlannedObject*> below;
    int depth = 1;  ///< A root is 1.

    PlannedObject* parent() const { return above; }
    const std::vector<PlannedObject*>& children() const { return below; }

    /// The value of one of its keys; null when that is absent or nothing.
    const Value* find(std::string_view key) const;
    /// The items of a key that takes one or a list, such as `id`.
    Value::List all(std::string_view key) const;
};

struct ScenePlan {
    std::deque<PlannedObject> objects;
    std::vector<PlannedObject*> roots;
};

std::shared_ptr<const ScenePlan> planScene(WorldFiles& files, const Value& path);

}  // namespace quendral
