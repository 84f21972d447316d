/*
 * Each tap name is offered to every row of the codeDoors() table, and a row either presses one
 * button of its LabDoor or clears that door. press() counts up to desiredProgress and starts the
 * opening animation, whereupon offerToKeypad() sets the row's flag in the save. The door's own
 * opened flag is set apart from that, by LabDoorOpenedBool or by showOpen().
 */
#include "puzzles/end_room/lab_door.hpp"

#include <algorithm>

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/end_room/story_tunnel_door.hpp"

namespace quendral {
namespace {

// The tap's position in the row's counted names is the index of its button: "Seventh" at
// EndRoomDoor is button 4. An uncounted name gives an index past the names, so has() must be
// tested before isPressed() uses it. A second tap on a pressed button also clears the door.
void offerToKeypad(const CodeDoor& row, std::string_view tap) {
    LabDoor& door = row.door();
    const std::size_t button = std::ranges::find(row.counted, tap) - row.counted.begin();
    if (!row.counted.has(tap) || !rig().at(row.viewpoint) || door.opened || door.isPressed(button)) return door.reset();
    if (door.press(button)) progress().*row.flag = true;
}

void LabDoorOpenedBool(AnimationManager& self) {
    if (self.name() == "StoryTunnelDoor") instance<StoryTunnelDoor>().opened = true;
    for (const CodeDoor& row : codeDoors()) {
        if (row.name == self.name()) row.door().opened = true;
    }
}

}  // namespace

// The declared names go by slot, not by the button's own name: "Seventh" of EndRoomDoor is slot 4
// and so "fifthActivated".
LabDoor::LabDoor() {
    constexpr const char* ordinals[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth"};
    for (std::size_t button = 0; button < activated_.size(); ++button) {
        declare(std::string(ordinals[button]) + "Activated", activated_[button]);
    }
}

// Expects a button that is not pressed yet, since the count rises on every call.
bool LabDoor::press(std::size_t button) {
    activated_[button] = true;
    buttons[button]->setMaterial(*greenMaterial);
    rig().PlaySomeSound("screenTouchSound");
    if (++currentProgress != desiredProgress) return false;
    doorSensor->setMaterial(*greenMaterial);
    doorAnim->play("LabDoorOpen");
    return true;
}

void LabDoor::reset() {
    activated_ = {};
    currentProgress = 0;
    for (const auto& button : buttons) button->setMaterial(*redMaterial);
}

void LabDoor::showOpen() {
    opened = true;
    rotationAnim->setEnabled(false);
    sinkDoor(*doorAnim);
}

std::span<const CodeDoor> codeDoors() {
    // clang-format off
    static const CodeDoor doors[] = {
        {"EndRoomDoor", "endRoomLabDoorScript", "T_EndRoomDoor",
         {"First", "Second", "Third", "Fourth", "Seventh", "Eighth"}, &SaveManager::endRoomDoorOpened},
        {"StoryTunnel2Door", "storyTunnel2DoorScript", "T_StoryTunnel2Door",
         {"First", "Second"}, &SaveManager::storyTunnel2DoorOpened},
        {"StoryTunnel3Door", "storyTunnel3DoorScript", "T_StoryTunnel3Door",
         {"First", "Second", "Third", "Fourth"}, &SaveManager::storyTunnel3DoorOpened},
        {"StoryTunnel4Door", "storyTunnel4DoorScript", "T_StoryTunnel4Door",
         {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh"}, &SaveManager::storyTunnel4DoorOpened},
    };
    // clang-format on
    return doors;
}

void offerToKeypads(std::string_view tap) {
    for (const CodeDoor& row : codeDoors()) offerToKeypad(row, tap);
}

// The animator is switched off first, so that it cannot move the leaf away from the position set
// here.
void sinkDoor(Animator& doorAnim) {
    doorAnim.setEnabled(false);
    doorAnim.object().setLocalPosition({0, -2.09, 0});
}

REGISTER(LabDoor) {}

EXTEND(AnimationManager) { type.operation("LabDoorOpenedBool", LabDoorOpenedBool); }

}  // namespace quendral
