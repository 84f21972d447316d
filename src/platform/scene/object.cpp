// An object's place in the tree, its activity and its components. Its pose is in object_pose.cpp.
#include "platform/scene/object.hpp"

#include "platform/scene/classes.hpp"
#include "platform/scene/lifecycle.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/stand_ins.hpp"

namespace quendral {

Object::~Object() = default;

void Object::setActive(bool active) {
    if (inert_ || active == activeSelf_) return;
    activeSelf_ = active;
    refreshActivity();
}

/// The whole tree has its new state before the first hook runs.
void Object::refreshActivity() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    // One test serves for all: a child is never active under an inactive parent, so everything
    // gathered turned the same way as this object. If nothing turned, the list is empty.
    if (!activeInHierarchy_) {
        for (Component* component : affected) {
            component->stopAllRoutines();
            component->onDeactivate();
        }
    }
    // Comes after onDeactivate(), so on the way out that hook runs before onDisable().
    lifecycle().refresh(affected);
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // An unchanged object ends the descent, since its children depend on it only through this
    // flag. A child switched off itself thus stays out, with its branch, when its parent comes
    // back.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Object* child : children_) child->spreadActivity(affected);
}

void Object::setLayerOfTree(int newLayer) {
    layer = newLayer;
    for (Object* child : children_) child->setLayerOfTree(newLayer);
}

Object& Object::child(int index) const {
    if (index >= 0 && index < std::ssize(children_)) return *children_[index];
    // A bad index reports through missing() and still yields an object, so callers need no null
    // check.
    return static_cast<Object&>(
        missing(typeName<Object>(), "the object " + name + " has no child " + std::to_string(index)));
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

bool Object::mayGoUnder(const Object* newParent) const {
    // Inert and ending objects are refused without a word; only a loop in the tree is reported.
    // Null stands for no parent.
    if (inert_ || ending_) return false;
    if (!newParent) return true;
    // isWithin() counts the object itself, so this also stops an object from becoming its own
    // parent.
    if (newParent->isWithin(*this)) {
        reportFault("the object " + name + " cannot go under itself");
        return false;
    }
    return !newParent->inert_ && !newParent->ending_;
}

void Object::relink(Object* newParent) {
    // Erased before it is added, because the parent may be the same: the object then moves behind
    // its siblings, whereas the other order would drop it from the list.
    std::erase(scene().childrenOf(parent_), this);
    scene().childrenOf(newParent).push_back(this);
    parent_ = newParent;
    markStale();
}

void Object::setParent(Object* newParent) {
    // With the same parent the pose needs no conversion, so only the order among the siblings
    // changes.
    if (newParent == parent_) return setParentKeepingLocalPose(newParent);
    if (!mayGoUnder(newParent)) return;
    // Read before relink(), because the world pose depends on the parent.
    const WorldPose before = world();
    const Vec3 angles = euler();
    relink(newParent);
    setPosition(before.position);
    turnTo(before.rotation, angles);
    setScale(before.scale);
    // Last, so that hooks set off by the new parent's activity find the pose already restored.
    refreshActivity();
}

void Object::setParentKeepingLocalPose(Object* newParent) {
    if (!mayGoUnder(newParent)) return;
    // The local pose is left alone, so the object may jump in the world.
    relink(newParent);
    refreshActivity();
}

Component* Object::find(std::string_view className) const {
    for (Component* component : components_) {
        // With several matches the first in the list wins.
        if (component->type().isA(className)) return component;
    }
    return nullptr;
}

Component& Object::get(std::string_view className) const {
    if (Component* component = find(className)) return *component;
    if (!inert_) reportFault("the object " + name + " has no " + std::string(className));
    return static_cast<Component&>(engine().system<StandIns>().of(className));
}

Component& Object::add(std::string_view className) {
    const ClassInfo* type = ClassInfo::find(className);
    // An unregistered class throws, even on an inert object, while a component missing in get() is
    // only a reported fault.
    if (!type) throw std::logic_error("the class " + std::string(className) + " is not registered");
    if (inert_ || ending_) return static_cast<Component&>(engine().system<StandIns>().of(className));
    return scene().attach(*this, *type);
}

}  // namespace quendral
