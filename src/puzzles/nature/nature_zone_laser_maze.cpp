#include "puzzles/nature/nature_zone_laser_maze.hpp"

#include "aids/assistance_view.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr auto cutting = "LaserRotateToSensor1";

void NatureZoneCompleted() {
    hide("assistanceCamera");
    showAssistance(false);
    room<NatureZoneRoom>().natureZoneCompleted = true;
}

const QuickSolutionEntry plants("NatureZonePlantMaze", [] {
    progress().saveNatureZoneObjects = savedFlag("NatureZonePlantMaze") = true;
    instance<NatureZoneLaserMaze>().showSolved();
});

const RestoreEntry restored(RestorePhase::Doors, "NatureZone", [] {
    if (savedBefore("NatureZonePlantMaze")) instance<NatureZoneLaserMaze>().showSolved();
});

/// The console and the board by the lake show the sequence in their windows under the gates, the beam's lamp lights
/// and a dark cap with a tick covers the red key.
void showLaunched() {
    for (const auto* board : {"NatureZoneCodeWindows", "NatureZoneGateBoard"}) setMaterial(board, "gateOrderEntered");
    show("NatureZoneBeamLamp");
    show("NatureZoneLaunchDone");
}

}  // namespace

void NatureZoneLaserMaze::launched() {
    showLaunched();
    completed = savedFlag("NatureZonePlantMaze") = true;
    completePuzzle("NatureZonePlantMaze");
    sound("natureZoneLaserAS").play();
    show("assistanceCamera");
    chooseAssistanceView("Lasers");
    showAssistance(true);
    animator("natureZoneLaserAnim").play(cutting, 0, 0);
}

void NatureZoneLaserMaze::showSolved() {
    showLaunched();
    completed = room<NatureZoneRoom>().natureZoneCompleted = true;
    PlayAtEnd(animator("natureZoneLaserAnim"), cutting);
}

REGISTER(NatureZoneLaserMaze) { type.singleton(); }
EXTEND(RotateCam) { type.extension<NatureZoneRoom>(); }
EXTEND(AnimationManager) { type.operation("NatureZoneCompleted", NatureZoneCompleted); }

}  // namespace quendral
