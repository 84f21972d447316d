/*
 * Each switchOn() lights one room's signs and adds to the count, and ProgressChek() starts the
 * last cut-scene when all six are in.
 */
#include "puzzles/ending/last_door.hpp"

#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/ending/cut_scene.hpp"

namespace quendral {

// Call it once for each room, since a repeat would be counted too. Rooms count from 0.
void LastDoor::switchOn(int room) {
    doorBlooms.at(room)->setActive(true);
    doorIndicators.at(room)->setMaterial(*enabledMaterials.at(room));
    screens.at(room)->setMaterial(*unlockedMaterial);
    ++progress;
}

void LastDoor::ProgressChek() {
    if (progress == 6) beginCutScene(*theVeryLastAnimator, *parent);
}

REGISTER(LastDoor) {
    type.singleton();
    OPERATION(ProgressChek);
}

EXTEND(AnimationManager) {
    type.operation("LastAnimManagerFunction", [] { instance<LastDoor>().ProgressChek(); });
}

}  // namespace quendral
