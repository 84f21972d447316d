// Puts a new scene's objects in their places: parents, layers and poses.
#pragma once

#include <vector>

#include "platform/loading/scene_plan.hpp"
#include "platform/scene/object.hpp"

namespace quendral {

struct BuiltObject {
    Object* object;
    const PlannedObject* plan;

    /// Does some work on it, with any mistake traced to its entry.
    template <class Work> void attempt(Work&& work) const { blaming(plan->entry.origin(), plan->site.get(), work); }
};

void placeObjects(const std::vector<BuiltObject>& objects);

}  // namespace quendral
