/*
 * Moves the two house doors from locked to sunk. Tapped corners change a count by way of delayed
 * operations, and update unlocks the door when the count reaches reqNumber. From then on a finger
 * that has taken hold drags the door; let go at sinksFrom or lower, it is recorded as open and
 * eases to the bottom by itself. The corner taps and the taking hold run for the area, the rest in
 * the door's own update, and the fields of the door link them.
 */
#include "puzzles/after_bridge/house_door.hpp"

#include <algorithm>

#include "aids/notes/notes_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/taps.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"
#include "puzzles/after_bridge/after_bridge.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

using Door = AfterBridgeDoorMaze;

// Local heights.
constexpr double shut = 12;
// From shut that is a drop of 8 units, or about 267 pixels of dragging at 0.03 a pixel.
constexpr double sinksFrom = 4;
constexpr double restoredHeight = 1.88;
// Must stay above `bottom`, which the easing in sink approaches ever more slowly; at 1.8 the sound
// can end while the door creeps on.
constexpr double soundEnds = 1.8;
constexpr double bottom = 1.7;

constexpr double dropPerPixel = 0.03;
constexpr double fadeSeconds = 0.4;

constexpr const char* houses[] = {"First", "Second"};

// Ties a corner's name to its light and its flag through member pointers, so one table serves both
// doors.
struct Corner {
    const char* name;
    Ref<Renderer> Door::*light;
    bool Door::*lit;
};

constexpr Corner corners[] = {
    {"LeftUp", &Door::leftUp, &Door::leftUpCheck},
    {"LeftDown", &Door::leftDown, &Door::leftDownCheck},
    {"RightUp", &Door::rightUp, &Door::rightUpCheck},
    {"RightDown", &Door::rightDown, &Door::rightDownCheck},
};

bool standsAt(const std::string& house) {
    return rig().lastCollider == "T_" + house + "House" && rig().itemActionsAllowed;
}

void tapCorner(const Tap& tap) {
    for (const std::string house : houses) {
        Door& door = houseDoor(house);
        if (!standsAt(house) || door.shouldWork) continue;
        for (const Corner& corner : corners) {
            if (tap.name != house + corner.name) continue;
            const bool lights = !(door.*corner.lit);
            rig().PlaySomeSound("screenTouchSound");
            // Gives names such as "FirstLeftUpTrue", which must match the operations registered on
            // RotateCam below. The light changes at once, the flag and the count 0.1 seconds
            // later.
            rig().invoke(tap.name + (lights ? "True" : "False"), 0.1);
            (door.*corner.light)->setMaterial(lights ? *door.green : *door.red);
        }
    }
}

/// Two quick taps both ask for the same change, which counts once.
void setCorner(Door& door, const Corner& corner, bool lit) {
    // The count moves just when the flag really changes, which keeps it equal to the number of lit
    // corners.
    if (std::exchange(door.*corner.lit, lit) != lit) door.currentNumber += lit ? 1 : -1;
}

void takeHoldOfDoor() {
    if (!room<AfterBridge>().stationaryRay || input().touchCount() == 0) return;
    // A finger that came down elsewhere may also take hold by sliding onto the door, but not while
    // an overlay or a note is open.
    const bool slidesOnto = input().touch(0).phase == TouchPhase::Moved && rig().raycastAllowed && !overlayOpen() &&
                            !instance<NotesManager>().inNoteMode;
    if (!input().pointerWentDown() && !slidesOnto) return;
    const auto hit = objectUnderPointer();
    for (const std::string house : houses) {
        if (hit && hit->name == "T_" + house + "DoorMaze" && standsAt(house)) houseDoor(house).working = true;
    }
}

const AreaEntry doors([] {
    return Area{.scenes = "Base", .zone = "AfterBridge", .otherTaps = tapCorner, .everyFrame = takeHoldOfDoor};
});

// Before the screens inside, which houses_maze.cpp shows solved.
const RestoreEntry restored(RestorePhase::Doors, "Base", [] {
    for (const std::string house : houses) {
        if (stored(house + "HouseDoorOpened")) houseDoor(house).showOpen();
    }
});

}  // namespace

// Any name other than "First" gives the second door.
AfterBridgeDoorMaze& houseDoor(std::string_view house) {
    return named<Door>(house == "First" ? "firstDoorMaze" : "secondDoorMaze");
}

void AfterBridgeDoorMaze::showOpen() {
    doorOpened = shouldWork = true;
    object().setLocalY(restoredHeight);
    for (const Corner& corner : corners) {
        // Through setCorner, so that corners already lit are not counted twice.
        setCorner(*this, corner, true);
        (this->*corner.light)->setMaterial(*green);
    }
}

void AfterBridgeDoorMaze::onEnable() {
    audio->volume = 0;
    audio->play();
    // This lies above `shut`, so the first move with a fresh reference is clamped to 12, and the
    // drag starts from the shut door.
    oldPosition.y = 30;
}

/// Nothing else would end the sound of a door that the player leaves in mid-slide.
void AfterBridgeDoorMaze::onDisable() {
    // Comes first, so that no routine can change the volume after it is set to 0.
    stopAllRoutines();
    audio->volume = 0;
    StopAudio();
}

void AfterBridgeDoorMaze::update() {
    // Waits until the sound has faded as well, since switching off earlier would cut it short.
    if (audio->volume <= quietVolume && !rig().at({"T_FirstHouse", "T_SecondHouse"})) return setEnabled(false);

    const double height = object().localPosition().y;
    // The exchange stands last so that last2 is used up only when the other conditions hold.
    if (height <= soundEnds && doorOpened && std::exchange(last2, false)) {
        fadeSound(fadeSeconds, 0);
        invoke("StopAudio", 4);
    }
    // Stands before the return below, because an opened door must go on sinking. After that return
    // the finger has no more say.
    if (height <= sinksFrom && touchEnded) sink();
    if (doorOpened) return;

    if (currentNumber == reqNumber) shouldWork = true;
    if (audio->volume <= 0.00001) audio->pause();
    if (input().touchCount() > 0) followFinger();
    // Compares with the height taken before followFinger ran, so it tells whether this frame's
    // drag moved the door.
    followMotion(object().localPosition().y != height, fadeSeconds);
}

void AfterBridgeDoorMaze::sink() {
    // Recording and starting the sound happen once; the easing below runs each frame.
    if (std::exchange(last, false)) {
        progress().saveAfterBridgeOrInCaveObjects = doorOpened = true;
        (name() == "FirstDoor" ? progress().firstHouseDoorOpened : progress().secondHouseDoorOpened) = true;
        audio->unpause();
        fadeSound(fadeSeconds, 1);
    }
    object().setLocalY(blend(object().localPosition().y, bottom, 2 * deltaTime()));
}

void AfterBridgeDoorMaze::followFinger() {
    const Touch touch = input().touch(0);
    if (touch.over()) {
        // Any first finger that ends sets this, whether or not it held the door. The height check
        // in update decides if it matters, from the next frame on.
        touchEnded = ft = true;
        working = audioCheck = false;
        fadeSound(fadeSeconds, 0);
        return;
    }
    if (!working || !shouldWork || touch.phase == TouchPhase::Stationary) return;
    touchEnded = false;
    if (touch.phase != TouchPhase::Moved) return;

    const Vec3 pointer{input().pointer(), 0};
    // With a fresh reference the difference is 0, so the door does not jump to the finger. A later
    // move 100 pixels down lowers it by 3 units.
    if (std::exchange(ft, false)) touchReference = pointer;
    object().setLocalY(std::clamp(oldPosition.y + dropPerPixel * (pointer.y - touchReference.y), bottom, shut));
    touchReference = pointer;
    // Read back after the clamp, so dragging beyond an end builds up no excess and turning back
    // moves the door at once.
    oldPosition = object().localPosition();
}

REGISTER(AfterBridgeDoorMaze) { OPERATION(StopAudio); }

EXTEND(RotateCam) {
    for (const std::string house : houses) {
        for (const Corner corner : corners) {
            // Captured by value, because house and corner are locals of the loops.
            type.operation(house + corner.name + "True", [=] { setCorner(houseDoor(house), corner, true); });
            type.operation(house + corner.name + "False", [=] { setCorner(houseDoor(house), corner, false); });
        }
    }
}

}  // namespace quendral
