#include "platform/scene/stand_ins.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

/// The class itself or, for an abstract one, a class derived from it.
const ClassInfo& concreteClass(std::string_view className) {
    const ClassInfo* own = ClassInfo::find(className);
    if (own && (own->makeComponent || own->makeAsset)) return *own;
    for (const ClassInfo* type : ClassInfo::all()) {
        if (type->makeComponent && type->isA(className)) return *type;
    }
    throw std::logic_error("the class " + std::string(className) + " is not registered");
}

}  // namespace

REGISTER(Component) {}

Referable& StandIns::of(std::string_view className) {
    if (className == typeName<Object>()) return object();
    auto found = byClass_.find(className);
    // Kept under the name asked for, so an abstract class and the derived class that serves for it
    // get separate instances.
    if (found == byClass_.end()) found = byClass_.emplace(className, make(className)).first;
    return *found->second;
}

// The shared object stays; only the components and assets go.
void StandIns::clear() { byClass_.clear(); }

Object& StandIns::object() {
    if (!object_) {
        object_.reset(new Object);
        object_->inert_ = true;
        object_->activeSelf_ = object_->activeInHierarchy_ = false;
        object_->expire();
    }
    return *object_;
}

std::unique_ptr<Referable> StandIns::make(std::string_view className) {
    const ClassInfo& type = concreteClass(className);
    if (type.makeAsset) return type.makeAsset();
    std::unique_ptr<Component> component = type.instantiate();
    component->object_ = &object();
    component->expire();
    return component;
}

Referable& missing(std::string_view className, const std::string& fault) {
    reportFault(fault);
    return engine().system<StandIns>().of(className);
}

}  // namespace quendral
