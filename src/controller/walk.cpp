/*
 * Starts a walk by writing its state into the one rig: what the player may do, the yaw limits, the
 * look target, the glare, the footsteps and the follower's path. The follower then carries the
 * walk, while the volume, drag and blend code read the fields set here. ChangeRotation stores one
 * range for the way and one for the destination, and releaseRotationLock later moves from the
 * first to the second.
 */
#include "controller/walk.hpp"

#include <algorithm>
#include <cmath>

#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "dispatcher/clamp_presets.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/stand_ins.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {

// The result points into the argument and must not outlive it.
std::string_view stemOf(std::string_view viewpoint) {
    return viewpoint.starts_with("T_") ? viewpoint.substr(2) : viewpoint;
}

namespace {

PathEventList& eventsOf(const Walk& walk) {
    if (!walk.events.empty()) return named<PathEventList>(walk.events);
    const std::string fault = "the walk to " + walk.to + " along " + walk.path +
                              " has no PathEventList: its row names none and its area gives no default";
    return static_cast<PathEventList&>(missing(typeName<PathEventList>(), fault));
}

}  // namespace

void QuendralStandartFunctions::rebase() {
    Object& carrier = *rig().mainCharacter;
    Object& view = rig().object();
    carrier.setParent(nullptr);
    if (samePoint(carrier.position(), {}) && samePoint(carrier.euler(), {})) return;
    // Detached before the carrier moves, or the view would be carried along with its parent.
    view.setParent(nullptr);
    carrier.setPosition({});
    carrier.setEuler({});
    view.setParent(&carrier);
}

void QuendralStandartFunctions::Move(const Walk& walk) {
    RotateCam& player = rig();
    const auto has = [&](WalkFlag flag) { return (walk.flags & flag) != 0; };

    if (!has(KeepParent) && player.sceneName != "Portals" && !player.at("T_PortalsEnd")) rebase();
    if (overlayOpen() && !player.rate) AnimationManager::HintButton();
    if (walk.limits.preset != Limits::unchanged) ChangeRotation(walk.limits);

    // These are assigned whether or not the walk has the flag, so nothing is left over from the
    // walk before.
    player.useBetterAngle = has(WideAngle);
    player.itemActionsAllowed = !has(NoItems);
    player.shouldTriggerSoundChange = has(SurfaceTriggers);
    player.enoughSpaceForCamera = has(CameraRoom);
    player.backShouldWork = has(BackWorks);
    player.shouldRotate1 = has(Rotate);
    player.advCamAllowed = false;

    player.rotateAtoB = false;
    player.inTransitionFirstTime = true;
    player.lookToward(thing(walk.look));
    if (!has(NoSun)) {
        // A walk to T_Crystals without a state of its own plays "Crystals(SunImpact)".
        const std::string state = walk.sun.empty() ? std::string(stemOf(walk.to)) + "(SunImpact)" : walk.sun;
        animator("sunImpactAnim").play(state, 0, 0);
    }

    player.startSoundBackwards = false;
    player.startSoundForward = walk.steps != "none";
    if (player.startSoundForward) player.whatStepShouldPlay = walk.steps.empty() ? "Grass" : walk.steps;

    PathFollower& follower = *player.follower;
    follower.speed = walk.speed;
    follower.path = named<Path>(walk.path);
    follower.events = eventsOf(walk);
    follower.startMove();

    player.onWayCollider = "NO";
    player.onTheWay = true;
    player.previousCollider = walk.previous;
    // Already the destination while the rig is still on its way, so whatever tests lastCollider
    // during the walk must expect that.
    player.lastCollider = walk.to;
}

// With freeLook the destination's range is -999 to 999, so the next check releases the lock, and
// preset 0, which has no row, sets no limit.
void QuendralStandartFunctions::ChangeRotation(const Limits& limits) {
    RotateCam& player = rig();
    player.lockRotation = true;
    player.rotateNumber = limits.clampOn180 ? wrappedWayPreset : wayPreset;
    player.rotationMin = limits.wayMin;
    player.rotationMax = limits.wayMax;
    player.minRotation = limits.min;
    player.maxRotation = limits.max;
    player.rotatePref = limits.preset;
}

bool QuendralStandartFunctions::MyApproximation(double a, double b, double tolerance) {
    // Strictly less, so a tolerance of 0 fails even for equal values.
    return std::abs(a - b) < tolerance;
}

double QuendralStandartFunctions::ClampAngle(double angle, double from, double to) {
    if (angle < 0) return std::min(angle + 360, to);
    // From -30 to 40, an angle of 200 gives 330, 350 stays and 50 gives 40.
    return angle > 180 ? std::max(angle, from + 360) : std::min(angle, to);
}

REGISTER(QuendralStandartFunctions) { type.singleton(); }

namespace {

/// Starts a follower and stops it again as the scene begins.
class PathMoverWarmUp : public Component {
public:
    FIELD(Ref<PathFollower>, spline);

    void StopMove() { spline->stop(); }

    void onCreate() override {
        spline->startMove();
        // Asked for by name, which must match the operation registered below.
        invoke("StopMove", 0);
    }
};

REGISTER(PathMoverWarmUp) { OPERATION(StopMove); }

}  // namespace
}  // namespace quendral
