// Hands an event to every component of an object.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

/// Disabled components hear it too; those of an inactive or destroyed object do not.
template <class... Args> void notify(const Ref<Object>& object, void (Component::*hook)(Args&...), Args&... arguments) {
    // By index, because a hook may add a component.
    for (std::size_t i = 0; object && object->activeInHierarchy() && i < object->components().size(); ++i) {
        (object->components()[i]->*hook)(arguments...);
    }
}

}  // namespace quendral
