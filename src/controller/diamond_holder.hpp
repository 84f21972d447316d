// The diamond holder keeps diamonds that the inventory has no room for. A scene has one, `diamondSaver`, which
// moves ahead of the player from one save machine's stand to the next.
#pragma once

namespace quendral {

enum class HolderStand { Crossroad, AfterBridge, MountainCave, End, Nursery, ControlRoom };

void moveDiamondSaver(HolderStand stand);

/// Opens the holder beside the machine that the player stands at, if it has one.
void DiamondCloserOpen();

}  // namespace quendral
