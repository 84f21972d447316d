// The last floor: seven coloured doors, left and right by turns, six rooms with a screen each, and the very last door.
#include "controller/fades.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/ending/last_door.hpp"
#include "puzzles/ending/last_floor_manager.hpp"

namespace quendral {
namespace {

using Floor = LastFloorManager;
using Lava = Ref<AudioSource> Floor::*;

// One row per door drives the whole file: addCorridorStep reads `beside` and `corridorLava`, and
// addRoom reads the rest. Fields left out stay empty or null, and that is how a door says it has
// no room or a room has no sound.
struct Door {
    std::string_view beside;  ///< The viewpoint in the corridor.
    std::string_view before;  ///< None for the orange door, whose room is not entered.
    std::string_view inside;
    std::string_view screen;
    // Pointers to members of the floor manager, not to objects, so the table can be constexpr and
    // the floor is looked up only when an action runs.
    Floor::Glows Floor::*glows = nullptr;
    Lava corridorLava = nullptr;
    Lava roomLava = nullptr;  ///< The green room is silent.
};

// Order matters in three ways. An even index gets the limits for one side and an odd index those
// for the other, each door is reached from the row above it, and rooms are numbered by counting
// the rows that have an `inside`. The orange door at index 5 is skipped in that count, so the red
// door at index 6 has room 5.
constexpr Door doors[] = {
    {"T_BlueDoor", "T_BlueDoor2", "T_BlueRoom", "FirstScreen", &Floor::blueRoomBlooms, &Floor::endLava1,
     &Floor::blueLava},
    {"T_CyanDoor", "T_CyanDoor2", "T_CyanRoom", "SecondScreen", &Floor::cyanRoomBlooms, &Floor::endLava1,
     &Floor::cyanLava},
    {"T_YellowDoor", "T_YellowDoor2", "T_YellowRoom", "ThirdScreen", &Floor::yellowRoomBlooms, &Floor::endLava1,
     &Floor::yellowLava},
    {"T_PurpleDoor", "T_PurpleDoor2", "T_PurpleRoom", "FourthScreen", &Floor::purpleRoomBlooms, &Floor::endLava2,
     &Floor::purpleLava},
    {"T_GreenDoor", "T_GreenDoor2", "T_GreenRoom", "FifthScreen", &Floor::greenRoomBlooms, &Floor::endLava2},
    {.beside = "T_OrangeDoor", .corridorLava = &Floor::endLava2},
    {"T_RedDoor", "T_RedDoor2", "T_RedRoom", "SixthScreen", &Floor::redRoomBlooms, &Floor::endLava2, &Floor::redLava},
};
constexpr int blueDoor = 0;
constexpr int cyanDoor = 1;
constexpr int yellowDoor = 2;

/// Either may be none.
Action handOver(Lava from, Lava to) {
    return [=] {
        // Neighbouring doors often share one sound. From blue to cyan both are endLava1, so it
        // plays on untouched; from yellow to purple endLava1 gives way to endLava2. Two nulls end
        // here as well.
        if (from == to) return;
        if (to) {
            (lastFloor().*to)->play();
            rig().start(StartFade(lastFloor().*to, 1, 1));
        }
        // With a null `to`, as on entering the green room, only this fade runs and the room falls
        // silent. On the way out `from` is null and only the corridor's sound starts.
        if (from) rig().start(StartFadeWithStop(lastFloor().*from, 1, 0));
    };
}

/// The view there turns from straight ahead toward the door's side.
Walk walkBeside(int door) {
    const std::string to(doors[door].beside);
    // Even indexes look within 145 to 180, odd ones within 180 to 215 and with the wide angle. A
    // door inserted in the middle of the table would swap the sides of those after it.
    if (door % 2 == 0) return {.to = to, .limits = {145, 180, 58}, .flags = Rotate};
    return {.to = to, .limits = {180, 215, 59, true}, .flags = Rotate | WideAngle};
}

Walk walkOutOfRoom(int door) {
    Walk walk{.to = std::string(doors[door].before)};
    // Only the cyan door brings its corridor limits along, 180 to 215; the other doors leave the
    // limits at their default here.
    if (door == cyanDoor) walk.limits = walkBeside(door).limits;
    if (door == cyanDoor || door == yellowDoor) walk.flags = WideAngle;
    return walk;
}

// Takes both numbers because they part after the orange door: red is opened with room 5 and door
// 6. The door must have `glows`, since the member pointer is dereferenced unchecked; addRoom is
// called only for rows with a room, and those have them.
void open(int door, int room) {
    lastFloor().openDoor(room, door);
    const Floor::Glows& glows = lastFloor().*doors[door].glows;
    for (int glow = 0; glow < std::ssize(glows); ++glow) {
        // The blue room's glow at index 1 is left as it is; in the other rooms the whole set is
        // faded.
        if (door != blueDoor || glow != 1) glows[glow]->fade(false);
    }
}

void addCorridorStep(Area& area, int door) {
    const Door& here = doors[door];
    const bool first = door == blueDoor;
    // The first door has no row before it, so the test must come before walkBeside(door - 1),
    // which would otherwise read index -1.
    const Walk back = first ? Walk{.to = "T_CorridorStart"} : walkBeside(door - 1);
    const Door previous =
        first ? Door{.beside = "T_CorridorStart", .corridorLava = here.corridorLava} : doors[door - 1];
    area.walks.push_back({.tap = here.beside,
                          .from = previous.beside,
                          .walk = walkBeside(door),
                          .first = handOver(previous.corridorLava, here.corridorLava)});
    area.backWalks.push_back(
        {.from = here.beside, .walk = back, .first = handOver(here.corridorLava, previous.corridorLava)});
}

void addRoom(Area& area, int door, int room) {
    // A reference into the constexpr table, which lives as long as the program. The screen's
    // action below may therefore keep it after this function has returned.
    const Door& here = doors[door];
    area.walks.push_back({.tap = here.before, .from = here.beside, .first = [=] { open(door, room); }});
    area.walks.push_back({.tap = here.inside,
                          .from = here.before,
                          .walk = {.limits = freeLook, .flags = Rotate},
                          .first =
                              [door] {
                                  // Stopping the routines belongs in `.first`: the fades that
                                  // handOver starts in `.then` are routines of the same rig and
                                  // would be cut off if this came after them.
                                  if (door == blueDoor) rig().stopAllRoutines();
                              },
                          .then = handOver(here.corridorLava, here.roomLava)});
    area.backWalks.push_back({.from = here.before, .walk = walkBeside(door)});
    area.backWalks.push_back(
        {.from = here.inside, .walk = walkOutOfRoom(door), .first = handOver(here.roomLava, here.corridorLava)});
    area.taps.push_back({.tap = here.screen,
                         .at = here.inside,
                         .needsItemActions = false,
                         .when = [] { return !rig().onTheWay; },
                         .action =
                             [&here, room] {
                                 hide(here.screen);
                                 // The screen reports the room's number, not the door's, so
                                 // LastDoor is given 0 to 5 without a gap.
                                 instance<LastDoor>().switchOn(room);
                             }});
}

const AreaEntry corridor([] {
    Area area{.scenes = "EndScene",
              .zone = "Ending",
              .usual = {.events = "simpleEventListTo", .backEvents = "simpleEventListFrom", .steps = "Metal"},
              .walks = {{.tap = "T_TheVeryLastDoor", .from = "T_RedDoor", .walk = {.events = "lastEventList"}}},
              .backWalks = {{.from = "T_TheVeryLastDoor", .walk = {.to = "T_RedDoor", .flags = Rotate}}}};
    for (int door = 0, room = 0; door < std::ssize(doors); ++door) {
        addCorridorStep(area, door);
        // The room number goes up only when a room is added, which keeps the numbers dense across
        // the orange door.
        if (!doors[door].inside.empty()) addRoom(area, door, room++);
    }
    // Must stay after the loop, so that it also reaches the rows pushed there. Back walks keep
    // their default.
    for (TapWalk& row : area.walks) row.onTheWay = OnTheWay::Ignore;
    return area;
});

}  // namespace
}  // namespace quendral
