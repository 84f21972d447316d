#include "puzzles/nursery/tree_controller.hpp"

#include <algorithm>

#include "aids/assistance_view.hpp"
#include "aids/hints/hint_manager.hpp"
#include "aids/items/carrying.hpp"
#include "aids/items/item_rows.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/area.hpp"
#include "dispatcher/taps.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"
#include "puzzles/nursery/nursery_room.hpp"
#include "puzzles/nursery/tree_sound.hpp"
#include "puzzles/trigger_sensor.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int grownStage = 6;

class MoveTouchNurseryArrow : public Component {
public:
    FIELD(Ref<Object>, objectToMove);  ///< Where the first drag starts from.
    FIELD(bool, stateCheck);
    FIELD(bool, disabled);
    FIELD(double, minPos);
    FIELD(double, maxPos);
    FIELD(double, sensitivity, 0.2);  ///< Local z for a pixel; up the screen is toward less.
    FIELD(Vec3, touchOffset);
    FIELD(Vec3, touchReference);
    FIELD(Vec3, oldPosition);
    FIELD(bool, move);             ///< The finger is on the arrow.
    FIELD(bool, firstTime, true);  ///< The next move only takes hold.
    FIELD(Ref<Animator>, treeAnim);

    void onFirstFrame() override {
        oldPosition.z = objectToMove->localPosition().z;
        objectToMove = object();
    }

    void onPointerEnter() override { move = true; }

    void onPointerExit() override {
        move = false;
        firstTime = true;
    }

    void update() override {
        if (!move || disabled || input().touchCount() != 1 || room<NurseryRoom>().nurseryTreeMazeCompleted) return;
        if (!rig().at("T_NurseryTreeController") || !rig().itemActionsAllowed) return;
        if (input().touch(0).phase == TouchPhase::Moved) follow({input().pointer(), 0});
        if (input().touch(0).over()) firstTime = true;
    }

private:
    void follow(const Vec3& pointer) {
        touchOffset = pointer - std::exchange(touchReference, pointer);
        const double step = std::exchange(firstTime, false) ? 0 : sensitivity * touchOffset.y;
        object().setLocalZ(std::clamp(oldPosition.z - step, minPos, maxPos));
        oldPosition = object().localPosition();
    }
};

MoveTouchNurseryArrow& slider() { return instance<MoveTouchNurseryArrow>(); }
const Item& arrow() { return itemOf("nurseryArrow"); }
bool arrowIsOut() { return !arrow().picked(); }

void lockAtLastStage() {
    room<NurseryRoom>().nurseryTreeMazeCompleted = true;
    instance<NurseryTreeSound>().disableAfter = true;
    slider().setEnabled(false);
    slider().treeAnim->setInt("stage", grownStage);
}

void solve() {
    lockAtLastStage();
    progress().saveDungeonObjects = savedFlag("NurseryTreeMaze") = true;
}

void slideArrowToEnd() { PutAtPlace(arrow().object(), thing("Place_NurseryTreeControllerArrowCompleted")); }

void solveQuickly() {
    if (!rig().at("T_NurseryTreeController")) showTreeGrown();
    layItem(arrow(), "NurseryArrow");
    showArrowFitted();
    slideArrowToEnd();
    solve();
}

const QuickSolutionEntry quickSolution("NurseryTreeMaze", solveQuickly, arrowIsOut);

const RestoreEntry restored(RestorePhase::PillarsAndDungeon, "FirstDungeon", [] {
    if (savedBefore("NurseryTreeMaze")) showTreeGrown();
});

// A grown tree takes no more contacts: its arrow is locked at the last stage, where a contact at a restore or after the
// quick solution could only repeat the solve.
const SensorRule stages("Dungeon", [](std::string_view entered) {
    for (int stage = 0; stage <= grownStage; ++stage) {
        if (entered != "Stage" + std::to_string(stage + 1) || room<NurseryRoom>().nurseryTreeMazeCompleted) continue;
        slider().treeAnim->setInt("stage", stage);
        if (stage == grownStage) solve();
    }
});

REGISTER(MoveTouchNurseryArrow) { type.singleton(); }

bool slotEmpty() { return !arrow().liesAt("NurseryArrow"); }

/// Something must be fitted before the slot moves: the empty socket flashes its rim.
void flashSocket() { animator("nurseryArrowSocketAnim").setTrigger("touched"); }

/// Whether the finger now on the screen came down on the panel while its socket stood empty.
struct SlotTouch : Extension {
    bool onEmptyPanel = false;
};

/// A drag begun on the panel answers as a tap there does, once, as soon as the finger leaves its slop.
void answerDragOnEmptySlot() {
    bool& onEmptyPanel = room<SlotTouch>().onEmptyPanel;
    if (input().touchCount() == 0 || !rig().at("T_NurseryTreeController") || !slotEmpty()) {
        onEmptyPanel = false;
    } else if (input().pointerWentDown()) {
        const auto hit = objectUnderPointer();
        onEmptyPanel = hit && hit->name == "RP_NurseryTreeController" && rig().itemActionsAllowed;
    } else if (input().touch(0).phase == TouchPhase::Moved && std::exchange(onEmptyPanel, false)) {
        flashSocket();
    }
}

/// Touched with empty hands or with an item that does not go there, the empty socket flashes its rim; the item's
/// own ring flashes its refusal too.
const AreaEntry socket([] {
    return Area{.scenes = "FirstDungeon",
                .zone = "Dungeon",
                .taps = {{.tap = "RP_NurseryTreeController",
                          .at = "T_NurseryTreeController",
                          .when = [] { return selectedItem() != &arrow() && slotEmpty(); },
                          .action = flashSocket}},
                .everyFrame = answerDragOnEmptySlot};
});

EXTEND(RotateCam) {
    type.extension<SlotTouch>();
    type.operation("NurseryStateCheckToTrue", [] { slider().stateCheck = true; });
    type.operation("NurseryStateCheckToFalse", [] { slider().stateCheck = false; });
}

}  // namespace

void offerTreePuzzle() { offerPuzzle("NurseryTreeMaze", arrowIsOut() ? Help::Both : Help::HintOnly); }

void reachTreeController() {
    offerTreePuzzle();
    if (auto& creaking = instance<NurseryTreeSound>(); !creaking.disableAfter) creaking.setEnabled(true);
    show("assistanceCamTree");
    showAssistance(true);
}

void showTreeGrown() {
    lockAtLastStage();
    instance<NurseryTreeSound>().setEnabled(false);
    PlayAtEnd(*slider().treeAnim, "TreeSixthStage");
}

void showArrowFitted() { hide("nurseryArrowSocketAnim"); }

void restoreArrow() {
    showArrowFitted();
    if (room<NurseryRoom>().nurseryTreeMazeCompleted) slideArrowToEnd();
}

}  // namespace quendral
