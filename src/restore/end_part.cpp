// Brings back the end part's platform, doors and end puzzles.
#include "puzzles/end_room/lab_door.hpp"
#include "puzzles/end_room/story_tunnel_door.hpp"
#include "puzzles/end_room/the_diamond_machine.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const CheckpointEntry inTunnel("StoryTunnelCaveSave", [] { hide({"storyTunnelMountain0", "storyTunnelMountain1"}); });

const CheckpointEntry acrossTheLava({"EndGameSave", "DiamondMachine"}, [] {
    PlayAtEnd(animator("lastPlatformAnim"), "TheLastPlatform");
    animator("lastPlatformAnim").setEnabled(true);
});

const CheckpointEntry atSaveMachine("EndGameSave", [] { show({"leftEndCamera", "rightEndCamera"}); });

const CheckpointEntry atDiamondMachine("DiamondMachine", [] {
    auto& machine = instance<ExplosionActivation>();
    machine.block();
    PlayAtEnd(*machine.fakeHinty, "HintyBlock");
});

void restoreRightPuzzle() {
    if (savedBefore("RightEndPuzzle")) instance<TheDiamondMachine>().RightEndPuzzleCompleted(Occasion::Restore);
}

void restoreLeftPuzzle() {
    if (!savedBefore("LeftEndPuzzle")) return;
    auto& machine = instance<TheDiamondMachine>();
    machine.showLeftSolved();
    machine.LeftEndPuzzleCompleted(Occasion::Restore);
}

void restoreDoors() {
    for (const CodeDoor& row : codeDoors()) {
        if (stored(std::string(row.name) + "Opened")) row.door().showOpen();
    }
    if (stored("StoryTunnelDoorOpened")) instance<StoryTunnelDoor>().showOpen();
}

// The items come between the two puzzles: an activator shows the right one's state, and the left one may start the
// machine, which must have its diamonds by then.
const RestoreEntry steps[] = {
    {RestorePhase::PlacedItems, "Base", restoreRightPuzzle, -1},
    {RestorePhase::BaseWorld, "Base", restoreLeftPuzzle},
    {RestorePhase::BaseWorld, "Base", restoreDoors},
};

}  // namespace
}  // namespace quendral
