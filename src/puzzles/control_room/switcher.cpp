/*
 * Judges the four machines together when the switch is flipped one way, and releases them when it
 * is flipped back. flipSwitcher() asks each machine for isRight() at that moment and counts the
 * answers. A full count goes through solve(), which records the puzzle and shows the solved room;
 * a restore shows the same room without recording it.
 */
#include "puzzles/control_room/switcher.hpp"

#include "aids/hints/hint_manager.hpp"
#include "puzzles/control_room/control_room.hpp"
#include "puzzles/control_room/rotate_maze.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

struct Machine {
    std::string_view rings;
    std::string_view lamp;
};

constexpr Machine machines[] = {{"leftSymbolMaze", "leftLightAnim"},
                                {"middleSymbolMaze", "middleLightAnim"},
                                {"middle2SymbolMaze", "middle2LightAnim"},
                                {"rightSymbolMaze", "rightLightAnim"}};
constexpr int machineCount = std::ssize(machines);

// Of the machines only the gravity is switched here; the components stay enabled.
void setStopped(bool stopped) {
    for (const Machine& machine : machines) named<RotateMaze>(machine.rings).useGravity = !stopped;
    thing("SymbolStopSigns").setActive(stopped);
}

void solve() {
    recordControlRoomPuzzle("SymbolsMaze");
    showSymbolsSolved(0);
}

const QuickSolutionEntry quickSolution("SymbolsMaze", solve);

}  // namespace

void startSymbolMachines() {
    for (const Machine& machine : machines) named<RotateMaze>(machine.rings).setEnabled(true);
}

void flipSwitcher() {
    ControlRoom& state = controlRoom();
    if (state.controlRoomSymbolMazeCompleted) return;
    // The stored side is still the one before this flip, so false means that this flip checks.
    const bool checking = !state.controlRoomSwitchLeft;

    AudioSource& click = sound("controlRoomSwitcherScreenAS");
    click.clip = named<AudioClip>(checking ? "offSound" : "onSound");
    click.play();
    setMaterial("controlRoomSwitcherScreen", checking ? "switcherLeftMaterial" : "switcherRightMaterial");

    state.controlRoomSymbolProgress = 0;
    for (const Machine& machine : machines) {
        // On the flip back checking is false, so each lamp goes out and the count stays 0 wherever
        // the rings stand.
        const bool lit = checking && named<RotateMaze>(machine.rings).isRight();
        if (lit) ++state.controlRoomSymbolProgress;
        animator(machine.lamp).play(lit ? "RedLightEnable" : "RedLightDisable");
    }
    // Returning here skips setStopped(true), so with all four right the machines stay released.
    // With three right the count is 3, the switch is remembered as left and the gravity goes off.
    if (state.controlRoomSymbolProgress == machineCount) return solve();
    state.controlRoomSwitchLeft = checking;
    setStopped(checking);
}

void showSymbolsSolved(double from) {
    for (const Machine& machine : machines) animator(machine.lamp).play("RedLightEnable", 0, from);
    setMaterial("controlRoomSwitcherScreen", "switcherLeftMaterial");
    setStopped(false);
    animator("controlRoomDoorAnim").play("ControllRoomDoorsFourth", 0, from);
    controlRoom().controlRoomSymbolProgress = machineCount;
    controlRoom().controlRoomSymbolMazeCompleted = true;
}

namespace {

const RestoreEntry restored(RestorePhase::PillarsAndDungeon, "FirstDungeon", [] {
    // The clips start at their end, so a restored room shows the door already open.
    if (savedBefore("SymbolsMaze")) showSymbolsSolved(1);
});

const CheckpointEntry ringsTurning("ControlRoomSave", startSymbolMachines);

}  // namespace
}  // namespace quendral
