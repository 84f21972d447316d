// The descent's lift, the cabin and the nursery.
#include "puzzles/dungeon/cabin.hpp"
#include "puzzles/lifts/elevator_move.hpp"
#include "puzzles/nursery/nursery_room.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

void showLiftAtFoot() {
    auto& lift = named<ElevatorMove>("dungeonDescentElevatorMove");
    lift.elevatorBase->setLocalY(lift.minElevatorTransform);
    lift.max = true;
}

const CheckpointEntry descent("DungeonDescentSave", showLiftAtFoot);

const CheckpointEntry nursery("NurserySave", [] {
    showCabinAt("T_DungeonElevator4");
    room<NurseryRoom>().nurseryDoorOpened = true;
    animator("nurseryDoorsAnim").setBool("open", true);
    PlayAtEnd(animator("nurseryDoorsAnim"), "NurseryDoorsOpen");
});

const CheckpointEntry controlRoom("ControlRoomSave", [] { showCabinAt("T_DungeonElevator5"); });

const RestoreEntry closedDescent(RestorePhase::BaseWorld, "Base", [] {
    if (stored("DungeonDescentElevatorDown")) showLiftAtFoot();
});

// The cabin's lamps come back as they were saved, but for a resume at a dungeon machine: there the cabin stands as its
// last ride left it, drained and dark, although the flag that each ball raised still says lit. A ball put in since that
// ride was not kept, so nothing powers the cabin, and its lamps agree with that.
const RestoreEntry generator(RestorePhase::Doors, "FirstDungeon", [] {
    if (stored("NurserySwitchesDeactivated")) showGeneratorOff(1);
    const bool lit = stored("ElevatorElectroBallLightsActivated");
    progress().elevatorElectroBallLightsActivated = lit;
    animator("elevatorElectroBallLightsAnimator").setBool("activated", lit && !resumesInDungeon());
});

}  // namespace
}  // namespace quendral
