// An object's local pose, and its world pose, which is worked out when it is first read after a move.
#include <glm/ext/quaternion_common.hpp>

#include "platform/scene/object.hpp"

namespace quendral {
namespace {

// Compared exactly by parentIsUnturned(), so a parent that is turned even slightly takes the
// quaternion path.
const Quat unturned{1, 0, 0, 0};

Vec3 wrapAngles(const Vec3& degrees) { return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)}; }

/// An axis that is scaled to nothing gives 0.
Vec3 unscaled(const Vec3& value, const Vec3& scale) {
    Vec3 result{};
    // Scaling (3, 7, 5) by (2, 0, 1) loses the middle axis, so (6, 0, 5) comes back as (3, 0, 5).
    for (int axis = 0; axis < 3; ++axis) result[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return result;
}

}  // namespace

const Object::WorldPose& Object::world() const {
    if (!world_.stale) return world_;
    world_ = {localPosition_, localRotation_, localScale_, world_.version + 1, false};
    if (parent_) {
        // toWorld() brings the parent's pose up to date, and only after that may the next lines
        // read its world_ directly. So a pose is fresh only while its ancestors' poses are. Under
        // an unturned parent at x 10 with scale 2, a local x of 3 gives a world x of 16.
        world_.position = parent_->toWorld(localPosition_);
        world_.rotation = parent_->world_.rotation * localRotation_;
        world_.scale *= parent_->world_.scale;
    }
    return world_;
}

void Object::markMoved() {
    hasChanged = true;
    markStale();
}

void Object::markStale() {
    // The descendants of a stale object are stale already, since reading one of them would have
    // refreshed this one too, so the walk can stop here.
    if (world_.stale) return;
    world_.stale = true;
    for (Object* child : children_) child->markStale();
}

// Goes through world() because the version rises only when a stale pose is worked out again.
unsigned Object::poseVersion() const { return world().version; }

const Vec3& Object::localEuler() const {
    if (localEulerStale_) localEuler_ = toEuler(localRotation_);
    localEulerStale_ = false;
    return localEuler_;
}

void Object::setLocalPosition(const Vec3& value) {
    if (value == localPosition_) return;
    localPosition_ = value;
    markMoved();
}

void Object::setLocalRotation(const Quat& value) {
    if (value == localRotation_) return;
    localRotation_ = glm::normalize(value);
    localEulerStale_ = true;
    markMoved();
}

void Object::setLocalEuler(const Vec3& value) {
    const Vec3 wrapped = wrapAngles(value);
    if (!localEulerStale_ && wrapped == localEuler_) return;
    localEuler_ = wrapped;
    localEulerStale_ = false;
    localRotation_ = fromEuler(wrapped);
    // Different angles can give the same rotation, and euler() would then still return the old
    // ones.
    written_ = {};
    markMoved();
}

void Object::setLocalScale(const Vec3& value) {
    if (value == localScale_) return;
    localScale_ = value;
    markMoved();
}

void Object::setLocalX(double value) { setLocalPosition({value, localPosition_.y, localPosition_.z}); }
void Object::setLocalY(double value) { setLocalPosition({localPosition_.x, value, localPosition_.z}); }
void Object::setLocalZ(double value) { setLocalPosition({localPosition_.x, localPosition_.y, value}); }
void Object::setLocalEulerY(double value) { setLocalEuler({localEuler().x, value, localEuler().z}); }

Vec3 Object::position() const { return world().position; }
Quat Object::rotation() const { return world().rotation; }
Vec3 Object::scale() const { return world().scale; }

bool Object::parentIsUnturned() const { return !parent_ || parent_->rotation() == unturned; }

Vec3 Object::euler() const {
    if (rotation() == written_.rotation) return written_.euler;
    return parentIsUnturned() ? localEuler() : toEuler(rotation());
}

void Object::setPosition(const Vec3& value) {
    if (value != position()) setLocalPosition(parent_ ? parent_->toLocal(value) : value);
}

void Object::setRotation(const Quat& value) {
    // The world rotation is parent times local, so the conjugate, which inverts a unit quaternion,
    // cancels the parent on the left.
    if (value != rotation()) setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * value : value);
}

void Object::setEuler(const Vec3& value) {
    const Vec3 wrapped = wrapAngles(value);
    if (wrapped != euler()) turnTo(fromEuler(wrapped), wrapped);
}

void Object::turnTo(const Quat& worldRotation, const Vec3& worldEuler) {
    if (parentIsUnturned()) {
        setLocalEuler(worldEuler);
    } else {
        setRotation(worldRotation);
    }
    // Comes last because setLocalEuler() clears written_. It stores the rotation as world() now
    // gives it, since rounding may set that apart from worldRotation and euler() compares exactly.
    written_ = {worldEuler, rotation()};
}

void Object::setScale(const Vec3& value) {
    if (value != scale()) setLocalScale(parent_ ? unscaled(value, parent_->scale()) : value);
}

void Object::takePose(const Object& other) {
    const Vec3 angles = other.euler();
    setPosition(other.position());
    setEuler(angles);
}

void Object::rotate(const Vec3& degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }

void Object::lookAt(const Vec3& point) {
    // No direction leads to the object's own position, so the rotation then stays as it is.
    if (!samePoint(point, position())) setRotation(lookRotation(point - position()));
}

Vec3 Object::forward() const { return rotation() * Vec3(0, 0, 1); }
Vec3 Object::up() const { return rotation() * Vec3(0, 1, 0); }
Vec3 Object::right() const { return rotation() * Vec3(1, 0, 0); }

Vec3 Object::toWorld(const Vec3& localPoint) const {
    const WorldPose& pose = world();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 Object::toLocal(const Vec3& worldPoint) const {
    const WorldPose& pose = world();
    // Undoes toWorld() in reverse order: position, then rotation, then scale.
    return unscaled(glm::conjugate(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

}  // namespace quendral
