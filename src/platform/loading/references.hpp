// Finds the objects that the world files name, by the ids and names that they had at load.
#pragma once

#include "platform/loading/name_index.hpp"
#include "platform/scene/object.hpp"

namespace quendral {

using ObjectNames = NameIndex<Object, Ref<Object>>;

ObjectNames& objectNames();
/// Before a load.
void forgetNames();

/// Null when there is none; refuses an ambiguous reference.
Object* findObject(const Value& reference, Object* from);
/// Refuses a dangling reference too.
Object& requireObject(const Value& reference, Object* from);
/// The object itself for the class "Object", else its component of that class or null.
Referable* partOf(Object& object, std::string_view className);

/// Refuses the wrong arguments of the calls read so far. It comes last, as they can name an animator's states.
void checkCallArguments();

}  // namespace quendral
