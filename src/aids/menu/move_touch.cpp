/*
 * Turns a knob's position along z into a percentage, and that into the mixer's decibels, the
 * switch's picture and the length of the lit track. The position is what gets stored, and the
 * level is derived from it again each time. The table of sliders ties together the mixer's
 * parameter, the storage key and the rig's field, so the same code serves music and effects.
 */
#include "aids/menu/move_touch.hpp"

#include <algorithm>

#include "dispatcher/area.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

constexpr double mutedDecibels = -79;
constexpr double trackLength = 30;

struct Slider {
    std::string_view parameter;  ///< Also the rig's field.
    std::string_view key;
    Vec3 start;
    std::string relay;

    MoveTouch& knob() const { return *rig().field<Ref<MoveTouch>>(parameter); }
};

const Slider sliders[] = {
    {"musicVolume", "MusicVolumeSliderPos", {235.71, -15.966, 176.9937}, "MusicStateCheckTo"},
    {"SFXVolume", "SFXVolumeSliderPos", {235.711, -40.803, 174}, "SFXStateCheckTo"},
};

void placeKnobs() {
    for (const Slider& slider : sliders) {
        // A stored position counts when it is less than 31 units from the start, the track's
        // length and one to spare. Anything farther off is replaced by the start, which is full
        // volume.
        const bool onItsTrack = glm::distance(store().getVector(slider.key), slider.start) < trackLength + 1;
        if (!onItsTrack) store().setVector(slider.key, slider.start);
        if (rig().sceneName == "Main Menu") slider.knob().objectToMove->setLocalPosition(store().getVector(slider.key));
    }
}

const AreaEntry everyScene([] { return Area{.onCreate = placeKnobs}; });

}  // namespace

void resetStoredVolumes() {
    for (const Slider& slider : sliders) store().setVector(slider.key, slider.start);
}

void MoveTouch::setMuted(bool muted) {
    disabled = muted;
    // Muting leaves the percentage and the knob alone, so unmuting can work the former level out
    // again.
    mixer().set(setFloat, muted ? mutedDecibels : decibels());
    showSwitch(!muted && soundsAt(percent));
}

void MoveTouch::storePosition() const {
    for (const Slider& slider : sliders) {
        if (slider.parameter == setFloat) store().setVector(slider.key, objectToMove->localPosition());
    }
}

void MoveTouch::moveFalse() {
    move = false;
    firstTime_ = true;
}

void MoveTouch::onFirstFrame() {
    takeLevelFromKnob();
    // Has to follow takeLevelFromKnob(), which would overwrite it. Only the mixer changes; knob
    // and percentage stay.
    if (store().getString("PlayerPositionSave") == "Explosion") mixer().set("musicVolume", -3);
}

void MoveTouch::update() {
    if (!move || disabled || input().touchCount() != 1) return;
    if (const Touch touch = input().touch(0); touch.phase == TouchPhase::Moved) {
        // The first movement after a release counts as none, so the knob does not jump. After
        // that, 10 pixels along x at the default sensitivity lower z by 2, which makes it louder.
        const double travel = std::exchange(firstTime_, false) ? 0 : sensitivity * touch.delta.x;
        objectToMove->setLocalZ(std::clamp(objectToMove->localPosition().z - travel, minPos, maxPos));
    }
    storePosition();
    takeLevelFromKnob();
}

void MoveTouch::takeLevelFromKnob() {
    // With the default travel of 30, a knob 15 short of maxPos gives 50 percent, hence -50
    // decibels.
    percent = std::clamp((maxPos - objectToMove->localPosition().z) / randoNum * 100, -1.0, 100.0);
    mixer().set(setFloat, decibels());
    showSwitch(soundsAt(percent));
    showLevel();
}

/// An empty track shows no lit part at all, rather than a sliver of no width.
void MoveTouch::showLevel() {
    if (!level) return;
    const double share = std::clamp(percent / 100, 0.0, 1.0);
    level->setActive(soundsAt(percent));
    level->setLocalScale({std::max(share, 0.01), 1, 1});
}

void MoveTouch::showSwitch(bool sounding) { renderer->setMaterial(sounding ? *yesMaterial : *noMaterial); }

REGISTER(MoveTouch) {
    OPERATION(moveTrue);
    OPERATION(moveFalse);
}

EXTEND(RotateCam) {
    type.extension<VolumeSliders>();
    for (const Slider& slider : sliders) {
        // Capturing by reference works because the sliders are a static array that outlives the
        // registration.
        type.operation(slider.relay + "True", [&slider] { slider.knob().stateCheck = true; });
        type.operation(slider.relay + "False", [&slider] { slider.knob().stateCheck = false; });
    }
}

}  // namespace quendral
