// The nature season's laser gun.
#include "controller/rotate_cam.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/season/colour_selector.hpp"
#include "puzzles/season/laser_gun.hpp"
#include "puzzles/season/yaw_drag.hpp"

namespace quendral {

// The names are colour words because strike cuts them from the target: "OrangeSeasonCrystal" finds
// "orange".
SeasonLaserGun::SeasonLaserGun()
    : LaserGun(NatureGun, {{"orange", "orange", "cyan"},
                           {"green", "green", "purple"},
                           {"purple", "purple", "yellow"},
                           {"blue", "blue", "red"},
                           {"red", "red", "blue"},
                           {"cyan", "cyan", "green"},
                           {"yellow", "yellow", "orange"}}) {}

ColourSelector& SeasonLaserGun::selector() const { return instance<MoveTouchColorSelector>(); }

void SeasonLaserGun::setManned(bool manned) {
    LaserGun::setManned(manned);
    // Leaving clears the warm-up, so the next visit starts it again.
    if (!manned) addCheck = activate = false;
}

void SeasonLaserGun::setShooting(bool shooting) {
    LaserGun::setShooting(shooting);
    endCheck = !shooting;
}

void SeasonLaserGun::strike(Object& target) {
    paint(colourIn(target.name, "SeasonCrystal"));
    // Turns the effect to the crystal's angles before hit plays it.
    shootCrystalChangePE->object().parent()->setEuler(target.euler());
}

void SeasonLaserGun::fixedUpdate() {
    // The waypoint takes the gun's angles, so the player's place turns with it.
    if (activate) WayPoint_ToLaserGun->setEuler(laserGun->euler());
}

void SeasonLaserGun::lateUpdate() {
    // During a shot even a lifted finger is not handled here, so the way back stays shut.
    if (!endCheck) return;
    // The gun and its wheel exclude each other: neither turns while the other is held.
    if (rotateLaser && activate && addCheck && !selector().rotate2 && loneFingerMovedAt(lastCollider)) {
        turnWithFinger(*laserGun, sensitivity, firstTime);
    }
    if (!loneFingerLifted()) return;
    firstTime = true;
    rotateLaser = false;
    rig().backShouldWork = true;
}

void SeasonLaserGun::onPointerEnter() {
    if (!activate || selector().rotate2) return;
    // The first touch starts the warm-up. The drag is noted at once, but lateUpdate turns nothing
    // until addCheck is set.
    if (!addCheck) invoke("AddCheckToTrue", 2);
    rotateLaser = true;
    rig().backShouldWork = false;
}

REGISTER(SeasonLaserGun) {
    type.singleton();
    OPERATION(AddCheckToTrue);
}

}  // namespace quendral
