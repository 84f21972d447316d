/*
 * Answers what the runner asks about the view and about what is still moving, mostly by reading
 * game fields by name through gameField. Absent classes and fields give an empty Value, which each
 * reader turns into a default of its own. surveyScene has to run after each scene load, because
 * whatIsGoingOn looks for curtains, lifts and jolts only among the objects it stored in Watched.
 * Yaws are in degrees, and viewYaw and Glance work on the same object, the one turningObject
 * picks.
 */
#include "rig.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "failure.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/camera_shaker.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"

namespace quendral {

namespace {

constexpr std::string_view curtainTag = "Curtain";
constexpr std::string_view liftClass = "ElevatorMove";

// Accepts a null component, so the result of a singleton lookup can be passed straight in.
Value fieldOf(const Component* component, std::string_view name) {
    const Field* field = component ? component->findField(name) : nullptr;
    return field ? field->show() : Value{};
}

// An absent field, or one that is no Bool, counts as not set.
bool isSet(const Value& value) { return value.is(Value::Kind::Bool) && value.flag(); }

Object& turningObject() {
    if (const Component* rig = scene().instance(rigClass)) return rig->object();
    if (const Camera* camera = viewCamera()) return camera->object();
    fail("the scene has no main camera");
}

// The yaw of a direction: 0 along +z, 90 along +x. Height plays no part.
double bearing(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Asks the ancestors too, since an object moves along with whatever it hangs from.
bool isCarriedAlongAPath(const Object& object) {
    const PathFollower* follower = object.find<PathFollower>();
    if (follower && follower->running() && follower->moving()) return true;
    return object.parent() && isCarriedAlongAPath(*object.parent());
}

bool isCarriedByAClip(const Object& object) {
    const Animator* animator = object.find<Animator>();
    if (animator && animator->running() && animator->busy()) return true;
    return object.parent() && isCarriedByAClip(*object.parent());
}

bool isDrawnCurtain(const Object& object) {
    if (object.tag != curtainTag || !object.activeInHierarchy()) return false;
    const Canvas* canvas = canvasOf(object);
    // A curtain without a canvas counts as drawn as soon as it is active in the hierarchy.
    return !canvas || canvas->shown();
}

bool isTravellingLift(const Object& object) {
    const Component* lift = object.find(liftClass);
    return lift && lift->running() && isSet(fieldOf(lift, "activate"));
}

/// A jolt moves the view for a moment after a ride or a blow, and the player sees the view once it has ended.
bool isJoltedView(const Object& object) {
    const auto* shaker = object.find<CameraShaker>();
    return shaker && shaker->running() && shaker->settling();
}

/// Picked out once for each scene, since settling asks after them in every frame.
struct Watched : System {
    // Kept between frames, so whatIsGoingOn tests each Ref before using it.
    std::vector<Ref<Object>> objects;
};

// Depth first, each parent before its children; objects are not filtered by whether they are
// active.
void collect(const std::vector<Object*>& objects, std::vector<Object*>& result) {
    for (Object* object : objects) {
        result.push_back(object);
        collect(object->children(), result);
    }
}

}  // namespace

// The static is tried first, so it can be read in a scene that has no instance of the class.
Value gameField(std::string_view className, std::string_view field) {
    if (const Field* shared = StaticField::find(className, field)) return shared->show();
    return fieldOf(scene().instance(className), field);
}

bool rigFlag(std::string_view field, bool ifAbsent) {
    const Value value = gameField(rigClass, field);
    return value.is(Value::Kind::Bool) ? value.flag() : ifAbsent;
}

// A sensitivity of zero or less is passed over for 0.2 as well.
double degreesPerPixel() {
    const Value value = gameField(rigClass, "sensitivity");
    return value.is(Value::Kind::Number) && value.number() > 0 ? value.number() : 0.2;
}

std::string viewpoint() {
    const Value id = gameField(rigClass, "lastCollider");
    return id.is(Value::Kind::Text) && !id.text().empty() ? id.text() : "null";
}

// The rig's own camera field comes first; the scene's main camera stands in when that field is
// absent, empty or no Camera.
Camera* viewCamera() {
    const Value field = gameField(rigClass, "mainCamera");
    auto* camera = field.is(Value::Kind::Reference) ? dynamic_cast<Camera*>(field.reference().target()) : nullptr;
    return camera ? camera : mainCamera();
}

LayerMask tapLayers() {
    const Value layers = gameField(rigClass, "layerMask");
    return layers.is(Value::Kind::Nothing) ? LayerMask{} : Codec<LayerMask>::read(layers, {});
}

std::string whereabouts() {
    std::string text = fmt::format("scene {}, viewpoint {}", scene().name(), viewpoint());
    if (const Camera* camera = viewCamera()) {
        text += fmt::format(", eye at {}, yaw {:.0f}", describe(camera->object().position()), viewYaw());
    }
    // Each flag with the value it has while touches count. Only a departure from it is told, as in
    // "onTheWay true".
    static constexpr std::pair<const char*, bool> usualFlags[]{
        {"onTheWay", false}, {"shouldRotate1", true},  {"raycastAllowed", true},     {"lastFix", false},
        {"blockUI", false},  {"backShouldWork", true}, {"itemActionsAllowed", true}, {"animEnded", true}};
    for (const auto& [flag, usual] : usualFlags) {
        // The usual value doubles as the default, so a flag that the rig lacks stays out of the
        // text.
        if (rigFlag(flag, usual) != usual) text += fmt::format(", {} {}", flag, !usual);
    }
    return text;
}

void surveyScene() {
    std::vector<Ref<Object>>& watched = engine().system<Watched>().objects;
    // Drops the objects of the scene before.
    watched.clear();
    for (Object* object : everyObject()) {
        // Picks by tag and component only. Whether a curtain is drawn or a lift is travelling
        // changes later and is asked anew in whatIsGoingOn.
        if (object->tag == curtainTag || object->find(liftClass) || object->find<CameraShaker>())
            watched.emplace_back(object);
    }
}

// The first reason found is the one given. Loading comes before everything that reads the scene,
// and a disabled rig before the flags it holds.
std::string whatIsGoingOn() {
    if (engine().loading()) return "a scene is loading";
    if (const Component* rig = scene().instance(rigClass)) {
        if (!rig->enabled()) return "a cut-scene has the rig switched off";
        if (rigFlag("onTheWay")) return "a walk is running (onTheWay)";
        if (isCarriedAlongAPath(rig->object())) return "the rig is following a path";
        if (isCarriedByAClip(rig->object())) return "the rig is riding in something animated";
    }
    if (isSet(gameField("ItemManager", "realEnableOrDisable"))) return "an item is flying to the inventory";
    if (isSet(gameField("ItemManager", "realUseEnableOrDisable"))) return "an item is flying to its place";
    for (const Ref<Object>& object : engine().system<Watched>().objects) {
        if (!object) continue;
        if (isDrawnCurtain(*object)) return "the screen is covered by " + object->name;
        if (isTravellingLift(*object)) return "the lift " + object->name + " is travelling";
        if (isJoltedView(*object)) return "the view is jolting";
    }
    return {};
}

std::vector<Object*> everyObject() {
    std::vector<Object*> result;
    collect(scene().roots(), result);
    return result;
}

double viewYaw() { return foldAngle(turningObject().localEuler().y); }

// Measured from the camera's eye. With the point at bearing 170 and the view at -170, the
// difference of 340 folds to -20.
double turnTowards(const Vec3& point) {
    const Object& eye = viewCamera()->object();
    return foldAngle(bearing(point - eye.position()) - bearing(eye.forward()));
}

// Shifts the yaw by whole turns until it lies closest to the middle, then clamps it. In a range of
// 300 to 400, yaw 10 becomes 370 and fits, while yaw 100 becomes 460 and ends at 400.
double YawRange::nearest(double yaw) const {
    const double middle = (low + high) / 2;
    return std::clamp(middle + foldAngle(yaw - middle), low, high);
}

std::optional<YawRange> yawRange() {
    // An absent flag reads as false here, so the view then counts as fixed.
    if (!rigFlag("shouldRotate1")) return {};
    const Value low = gameField(rigClass, "yawLimitMin");
    const Value high = gameField(rigClass, "yawLimitMax");
    // Without both limits, or with a full turn between them, the view is free: half a turn either
    // way from where it now looks.
    if (!low.is(Value::Kind::Number) || !high.is(Value::Kind::Number) || high.number() - low.number() >= 360) {
        return YawRange{viewYaw() - 180, viewYaw() + 180};
    }
    // Equal or reversed limits leave no room to turn.
    if (low.number() >= high.number()) return {};
    return YawRange{low.number(), high.number()};
}

// The members save the pose before the body turns the view, and the destructor puts it back.
Glance::Glance(double yaw)
    : turned_(turningObject()),
      rotation_(turned_.localRotation()),
      euler_(turned_.localEuler()),
      hadChanged_(turned_.hasChanged) {
    turned_.setLocalEulerY(yaw);
}

Glance::~Glance() {
    // The pose was written either as angles or as a rotation, and must read back the same.
    turned_.setLocalEuler(euler_);
    // The rotation is written only where it yields the very angles saved. Otherwise the angles
    // stand, since writing the rotation could replace them with an equivalent set.
    if (turned_.localEuler() == toEuler(rotation_)) turned_.setLocalRotation(rotation_);
    // Comes after the pose is written, so that a change flagged by the setters does not outlast
    // the glance.
    turned_.hasChanged = hadChanged_;
}

}  // namespace quendral
