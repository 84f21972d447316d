/*
 * Turns a filter wheel under one finger and passes the colour of the filter in the trigger to its
 * gun. A touch raises rotate2, the update of each frame turns the wheel while its conditions hold,
 * and lifting the finger ends the drag. The two wheels differ in what they lock out meanwhile.
 */
#include "puzzles/season/colour_selector.hpp"

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/season/laser_gun.hpp"
#include "puzzles/season/yaw_drag.hpp"

namespace quendral {
namespace {

class ColorChangingTrigger : public Component {
public:
    FIELD(Ref<SeasonLaserGun>, slg);
    FIELD(Ref<SeasonLaserGunWinter>, slgw);
    FIELD(bool, quest);  ///< It belongs to the winter gun.

    void onTriggerEnter(Object& filter) override {
        const std::string word = colourIn(filter.name, "Color");
        // "RedColor" gives "red", which the gun knows. Other colliders give an empty word, which
        // is no hue, and leave the colour alone.
        if (word == noColour || gun().findHue(word)) gun().color = word;
    }
    void onTriggerExit(Object&) override { gun().color = noColour; }

private:
    LaserGun& gun() const { return quest ? static_cast<LaserGun&>(*slgw) : *slg; }
};

REGISTER(ColorChangingTrigger) {}

}  // namespace

void ColourSelector::followFinger(bool gunAllows) {
    if (rotate2 && gunAllows && endCheck && loneFingerMovedAt(lastCollider2)) {
        turnWithFinger(object(), sensitivity2, firstTime2);
    }
    if (!loneFingerLifted()) return;
    // Runs even when turning was barred, so no drag outlives its finger.
    firstTime2 = true;
    rotate2 = false;
}

void MoveTouchColorSelector::update() {
    const auto& gun = instance<SeasonLaserGun>();
    followFinger(gun.activate && gun.addCheck && !gun.rotateLaser);
}

void MoveTouchColorSelector::onPointerEnter() {
    const auto& gun = instance<SeasonLaserGun>();
    // The touch counts before the gun has warmed up, but update turns nothing until addCheck is
    // set.
    if (gun.activate && !gun.rotateLaser) rotate2 = true;
}

void MoveTouchColorSelector2::update() {
    followFinger(true);
    // Gives back the view that onPointerEnter took.
    if (loneFingerLifted()) rig().shouldRotate1 = true;
}

void MoveTouchColorSelector2::onPointerEnter() {
    if (!enabled()) return;  // the touch on the back control also meets it, and must leave the view free
    rig().shouldRotate1 = false;
    rotate2 = true;
}

REGISTER(MoveTouchColorSelector) { type.singleton(); }
REGISTER(MoveTouchColorSelector2) { type.singleton(); }

}  // namespace quendral
