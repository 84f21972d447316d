/*
 * Each accepted tap flips one switch by name and updates two counts: all red switches, and the red
 * ones that are right. A win saves a flag, opens the force field and stops the scanners and gears.
 * A failed attempt zeroes both counts but leaves its last switch red, until an animation event or
 * the next tap turns it back. The restore entry near the end rebuilds the won state from the saved
 * flag, without going through Completed.
 */
#include "puzzles/portals/yellow_diamond_maze.hpp"

#include <algorithm>

#include "aids/hints/hint_manager.hpp"
#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/dungeon/descent.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int attemptLength = 3;

const std::vector<Ref<AudioSource>>& scanners() { return room<Descent>().dungeonDescentScannersAS; }

const QuickSolutionEntry quickSolution("PortalsElevatorExitMaze", [] { yellowDiamondMaze().showAsSolved(); });

}  // namespace

YellowDiamondMaze::YellowDiamondMaze() {
    for (std::size_t index = 0; index < switches.size(); ++index) {
        const std::string stem = "switch" + std::to_string(index + 1);
        declare(stem, switches[index].lever);
        declare(stem + "Red", switches[index].red);
    }
}

// The field feeds the counts in flip and the bool drives the lever, so both change here together.
void YellowDiamondMaze::setRed(Switch& which, bool red) {
    which.red = red;
    which.lever->setBool("red", red);
}

void YellowDiamondMaze::showProgress() const {
    // The count of right switches picks the entry, so it must stay within 0 to 3; two right ones
    // give 0.59.
    constexpr double positions[] = {0.8, 0.68, 0.59, 0.41};
    progressBar->ownMaterial().setVector("_ContertLocation", {positions[progress], 0.37, 0, 0});
}

void YellowDiamondMaze::flip(std::string_view name) {
    const auto found = std::ranges::find(switches, name, &Switch::name);
    // An unknown name, or a lever still in transition, changes nothing.
    if (found == switches.end() || found->lever->inTransition()) return;
    Switch& tapped = *found;
    // A quick hand may come before the refused switch has sprung back.
    turnBackRefused();

    rig().PlaySomeSound("switchSound");
    setRed(tapped, !tapped.red);
    const int change = tapped.red ? 1 : -1;
    switchersOff += change;
    if (tapped.right) progress += change;

    // L2, L1 and R2 bring progress to 3 and win. L2, L1 and then L3 make three red with progress
    // at 2, so L2 and L1 turn back while L3 stays red for now.
    if (progress == attemptLength) {
        Completed();
    } else if (switchersOff == attemptLength) {
        for (Switch& other : switches) {
            if (!other.red || &other == &tapped) continue;
            rig().PlaySomeSound("switchSound");
            setRed(other, false);
        }
        // Zero counts beside a switch that is still red are the state that turnBackRefused clears
        // up.
        progress = switchersOff = 0;
    }
    showProgress();
}

void YellowDiamondMaze::turnBackRefused() {
    // Above zero, the red switches belong to a running attempt and must stay.
    if (switchersOff != 0 || completed) return;
    for (Switch& each : switches) setRed(each, false);
}

void YellowDiamondMaze::Completed() {
    markSolved("PortalsElevatorExitMaze");
    savedFlag("PortalsElevatorExitMaze") = true;
    animator("minerAnim1").speed = animator("minerAnim2").speed = 0;
    dronesAS->play();
    glassBreakAnim->play("BrokenGlass");
    rig().PlaySomeSound("engineDeactivationSound");
    shutMachinesDown(0);
    yellowDiamondEnergyScreen->setMaterial(named<Material>("energyDiamondMaterial"));
    animator("yellowDiamondForceFieldAnim").setBool("deactivate", true);
    completed = true;
}

// Sets the levers and counts that three right taps would have left, then runs the same ending as a
// live win.
void YellowDiamondMaze::showAsSolved() {
    for (Switch& each : switches) {
        setRed(each, each.right);
        if (each.right) PlayAtEnd(*each.lever, "PinkPortalSwitchRed");
    }
    progress = switchersOff = attemptLength;
    showProgress();
    Completed();
}

void fadeScannersIn() {
    // Once the maze is solved its scanners are shut down, so they must not hum again.
    if (yellowDiamondMaze().completed) return;
    switchScanners(true);
    for (const auto& hum : scanners()) {
        hum->play();
        rig().start(StartFade(hum, 1.5, 1));
    }
}

void fadeScannersOut() {
    for (const auto& hum : scanners()) rig().start(StartFadeWithStop(hum, 1, 0));
}

void silenceScanners() {
    switchScanners(false);
    for (const auto& hum : scanners()) hum->volume = 0;
}

// Time 0 plays each shutdown from its start, as Completed wants; 1 goes straight to its end, as
// the restore wants.
void shutMachinesDown(double normalizedTime) {
    for (const auto& hum : scanners()) {
        const char* state = hum->name() == "ScanAS" ? "ScanDisable" : "BrokenScanDisable";
        hum->object().get<Animator>().play(state, 0, normalizedTime);
    }
    switchScanners(false);
    // It would start a gear again when that next comes into view.
    for (const auto& gear : room<Descent>().dungeonDescentGears) destroy(gear->object().find("ScriptOprimizer"));
    runGears(room<Descent>().dungeonDescentGears, false);
}

namespace {

// As the escape left it: the glass broken, the lift up, the machines shut down and the miners still.
const RestoreEntry restored(RestorePhase::BaseWorld, "Base", [] {
    if (!savedBefore("PortalsElevatorExitMaze")) return;
    const YellowDiamondMaze& maze = yellowDiamondMaze();
    PlayAtEnd(*maze.glassBreakAnim, "BrokenGlass");
    PlayAtEnd(animator("portalsExitElevatorAnim"), "PortalsExitElevator2");
    shutMachinesDown(1);
    for (const auto& section : maze.objectsToDisable) section->setActive(false);
    maze.droneEscape->play("DronesEscae");
    for (const auto miner : {"minerAnim1", "minerAnim2"}) animator(miner).play("New State");
});

}  // namespace

REGISTER(YellowDiamondMaze) {
    type.singleton();
    OPERATION(Completed);
}

EXTEND(AnimationManager) {
    type.operation("PinkPortalSwitchesCheck", [](AnimationManager& self) {
        // Only a lever clip running forward asks for this; turnBackRefused then decides by the
        // count whether the switch may stay red.
        if (self.playsForward()) yellowDiamondMaze().turnBackRefused();
    });
    type.operation("StopBrokenGlassDronesSound", [] { yellowDiamondMaze().droneEscape->play("DronesEscae"); });
}

}  // namespace quendral
