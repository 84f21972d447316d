/*
 * Runs the three generators from one table, so that a press, the lamps and the restoring treat
 * them alike. A press on a powered generator charges its crystal if that crystal lies in the
 * generator's place, and sets a flag in the room and its twin in the save. The cave doors ask for
 * the room's flag through charged, and restoreCharges sets it again from the stored keys.
 */
#include "puzzles/after_bridge/generators.hpp"

#include "aids/hints/hint_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "puzzles/after_bridge/after_bridge.hpp"
#include "puzzles/after_bridge/houses_maze.hpp"
#include "puzzles/after_bridge/sensor_panel.hpp"
#include "puzzles/temple/temple_laser_maze.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// The colour is also the stem of object names: "green" leads to "greenZip", "greenPowerAnim" and
// "greenPowerOn". An empty `solves` means that charging completes no puzzle.
struct Generator {
    std::string colour;
    std::string place;
    std::string_view button;
    std::string_view viewpoint;
    // A function, not a value, so that the power is asked for anew at each press and each frame.
    bool (*powered)();
    std::string_view chargeSound;
    bool AfterBridge::*zip;
    bool SaveManager::*savedZip;
    std::string_view zipKey;
    std::string_view solves;

    std::string crystal() const { return colour + "AfterBridge"; }
};

const Generator generators[] = {
    {"green", "GreenPower", "T_GreenPowerButton", "T_GreenPower", [] { return instance<TempleLaserMaze>().completed; },
     "afterBridgeGreenCrystalAS", &AfterBridge::greenZipActivated, &SaveManager::greenZipActivated, "GreenZipActivated",
     "AfterBridgeGreenMaze"},
    {"red", "RedPower", "T_RedPowerButton", "T_RedPower", [] { return rightPanel().completed; },
     "afterBridgeRedCrystalsAS", &AfterBridge::redZipActivated, &SaveManager::redZipActivated, "RedZipActivated"},
    {"yellow", "YellowPower", "T_YellowPowerButton", "T_YellowPower", [] { return leftPanel().completed; },
     "afterBridgeYellowCrystalAS", &AfterBridge::yellowZipActivated, &SaveManager::yellowZipActivated,
     "YellowZipActivated"},
};

// Shared by a press and the restoring, so the sound, the leaving and the saved flags are left to
// pressPower.
void showCharged(const Generator& generator) {
    if (!generator.solves.empty()) markSolved(generator.solves);
    room<AfterBridge>().*generator.zip = true;
    thing(generator.colour + "Zip").setActive(true);
    thing(generator.colour + "ZipInspect").setActive(true);
}

void pressPower(const Generator& generator) {
    if (!press(animator(generator.colour + "PowerAnim")) || !generator.powered()) return;
    // Set before the crystal is looked for, so it also happens with the place empty or the crystal
    // already charged.
    animator(generator.colour + "PowerZipAnim").setBool("zip", true);
    if (itemOf(generator.crystal()).record().place != generator.place || room<AfterBridge>().*generator.zip) return;

    showCharged(generator);
    if (!generator.solves.empty()) leavePuzzle();
    sound(generator.chargeSound).play();
    progress().saveAfterBridgeOrInCaveObjects = progress().*generator.savedZip = true;
}

void lightPowerLamps() {
    if (!rig().inZone("AfterBridge")) return;
    for (const Generator& generator : generators) thing(generator.colour + "PowerOn").setActive(generator.powered());
    for (const char* lamp : {"firstArrowsOn", "secondArrowsOn"}) thing(lamp).setActive(firstHouseMaze().completed);
}

const AreaEntry powerButtons([] {
    Area area{.scenes = "Base", .zone = "AfterBridge", .everyFrame = lightPowerLamps};
    for (const Generator& generator : generators) {
        // The captured reference leads into the static table, not to a local of the loop, so the
        // action stays valid after this function returns.
        area.taps.push_back(
            {.tap = generator.button, .at = generator.viewpoint, .action = [&] { pressPower(generator); }});
    }
    return area;
});

}  // namespace

bool charged(const Item& crystal) {
    for (const Generator& generator : generators) {
        if (crystal.id == generator.crystal()) return room<AfterBridge>().*generator.zip;
    }
    // An item that is not in the table counts as charged.
    return true;
}

void restoreCharges() {
    for (const Generator& generator : generators) {
        if (stored(generator.zipKey)) showCharged(generator);
    }
}

}  // namespace quendral
