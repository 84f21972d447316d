// The blue diamond on the meadow's two rocks. Taking it off a rock stops that rock's engine.
#include "aids/items/inventory_button.hpp"
#include "aids/items/item_rows.hpp"
#include "controller/rotate_cam.hpp"
#include "puzzles/meadow/audio_player.hpp"
#include "puzzles/meadow/meadow_room.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// Ignores its item; the parameter is there so that the function fits both `.when` and `.takeWhen`.
bool inMeadow(const Item&) { return rig().inZone("Start"); }

// A selected cell above 2 passes at once and slotState is not asked. Cells up to 2 must have
// finished turning: cell 1 is refused while it rotates, cell 3 is accepted.
bool selectionSettled() { return rig().selectedCell > 2 || !slotState(rig().selectedCell).rotating; }

void takeOffWrongRock(const Item&) {
    // The third lesson is about the diamond lying on this rock, so it ends when the diamond is
    // taken, whether or not it was showing.
    animator("thirdHint").setBool("start", false);
    stopWrongRockEngine();
    meadow().dimondOnTheWrongRock = false;
}

void takeOffRightRock(const Item&) {
    // The exchange reads and clears the flag in one step, so the stopping sound is heard only if
    // the engine was running. Taking the diamond off an idle engine is silent.
    if (std::exchange(meadow().rightRockEngineActivated, false)) rig().PlaySomeSound("engineDeactivationSound");
    meadow().dimondOnTheRightRock = false;
}

// `.used` and `.taken` are a pair: one raises the flag for its rock and the other lowers it, so
// meadow() always agrees with where the diamond was last put. Only the wrong rock also waits for
// the selected cell to settle.
const ItemsEntry rocks([] {
    return ItemRows{.sockets = {{.tap = "RP_DimondToWrongRock",
                                 .place = "WrongRock",
                                 .at = "T_InspectDimondDoor",
                                 .speed = 3,
                                 .needsItemActions = false,
                                 .when = [](const Item& item) { return inMeadow(item) && selectionSettled(); },
                                 .used = [](const Item&) { meadow().dimondOnTheWrongRock = true; },
                                 .takeSpeed = 3,
                                 .takeWhen = inMeadow,
                                 .taken = takeOffWrongRock},
                                {.tap = "RP_DimondToRightRock",
                                 .place = "RightRock",
                                 .at = "T_InspectDimondDoor2",
                                 .speed = 3,
                                 .needsItemActions = false,
                                 .when = inMeadow,
                                 .used = [](const Item&) { meadow().dimondOnTheRightRock = true; },
                                 .takeSpeed = 3,
                                 .takeWhen = inMeadow,
                                 .taken = takeOffRightRock}}};
});

/// On a rock the diamond can be touched only from the close view.
void restoreRocks() {
    const Item& diamond = itemOf("blueDiemond");
    // Both flags are worked out from where the diamond lies instead of being kept separately, so
    // the diamond's place must be restored before this runs.
    meadow().dimondOnTheWrongRock = diamond.liesAt("WrongRock");
    meadow().dimondOnTheRightRock = diamond.liesAt("RightRock");
    // reachSocket() turns the collider on again when the player comes close.
    if (diamond.liesAt({"WrongRock", "RightRock"})) setCollider("dimondCollider", false);
}

const RestoreEntry restored(RestorePhase::PlacedItems, "Base", restoreRocks, 1);

}  // namespace
}  // namespace quendral
