#include "dispatcher/taps.hpp"

#include "aids/hints/hint_manager.hpp"
#include "aids/notes/notes_collection.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/camera_button.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/camera.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

bool startsHere(const TapWalk& row) { return row.from.anyOr(rig().lastCollider) && holds(row.when); }

void follow(const TapWalk& row, Object& marker) {
    if (!row.puzzle.key.empty()) offerPuzzle(row.puzzle.key, row.puzzle.help);
    runIfAny(row.first);
    QuendralStandartFunctions::Move(row.walk);
    if (row.hide == Hide::Now) marker.setActive(false);
    if (row.hide == Hide::Soon) rig().start(SetActiveFalseWithDelay(marker, 0.1));
    runIfAny(row.then);
}

void answer(const TapWalk& row, const Tap& tap) {
    RotateCam& player = rig();
    if (!player.onTheWay || row.onTheWay == OnTheWay::Walk) {
        follow(row, *tap.object);
    } else if (row.onTheWay != OnTheWay::Ignore) {
        player.pressedOnTheWay = true;
        player.onWayCollider = tap.name;
    }
}

void answer(const Area& area, const Tap& tap) {
    for (const TapWalk& row : area.walks) {
        if (row.tap != tap.name || !startsHere(row)) continue;
        answer(row, tap);
        break;
    }
    for (const TapRule& rule : area.taps) {
        if (rule.tap.has(tap.name) && wouldAnswer(rule)) rule.action();
    }
    if (area.otherTaps) area.otherTaps(tap);
}

/// The ring of the selected slot flashes when a receptacle was touched that the item does not go into.
void showRefusal(const Tap& tap, int selectedBefore) {
    if (selectedBefore == 0 || rig().selectedCell != selectedBefore || !tap.name.starts_with("RP_")) return;
    animator("inventoryPickedItemGlow" + std::to_string(selectedBefore)).setTrigger("refused");
}

bool worldTakesTaps(const RotateCam& player) {
    return player.raycastAllowed && !player.lastFix && !overlayOpen() && !instance<NotesManager>().inNoteMode &&
           instance<NotesCollection>().off && !photoCameraInUse();
}

}  // namespace

std::optional<Tap> objectUnderPointer() {
    const auto hit = raycast(rig().mainCamera->rayThrough(input().pointer()), rig().layerMask);
    if (!hit) return std::nullopt;
    return Tap{hit->object->name, *hit->object};
}

void dispatchTap(RotateCam& player) {
    if (input().touchCount() == 0 || input().touch(0).phase != TouchPhase::Ended) return;
    if (!player.shouldRayCastAfterEnd || !worldTakesTaps(player)) return;
    const auto tap = objectUnderPointer();
    if (!tap) return;
    player.touchEnded = true;
    if (player.blockUI) return;
    const int selected = player.selectedCell;
    for (const Area* area : areasHere()) {
        if (area->answersNow()) answer(*area, *tap);
    }
    showRefusal(*tap, selected);
}

void replayQueuedTap(RotateCam& player) {
    if (player.onTheWay || !player.pressedOnTheWay || photoCameraInUse()) return;
    for (const Area* area : areasHere()) {
        if (!area->answersNow()) continue;
        for (const TapWalk& row : area->walks) {
            if (row.tap != player.onWayCollider || row.onTheWay != OnTheWay::Queue || !startsHere(row)) continue;
            player.pressedOnTheWay = false;
            follow(replayOf(row), thing(row.tap));
            return;
        }
    }
}

bool wouldAnswer(const TapWalk& row) {
    if (!startsHere(row)) return false;
    if (!rig().onTheWay || row.onTheWay == OnTheWay::Walk) return true;
    return row.onTheWay == OnTheWay::Queue && arrivalKeeps(row.tap);
}

bool wouldAnswer(const TapRule& rule) {
    return rule.at.anyOr(rig().lastCollider) && (rig().itemActionsAllowed || !rule.needsItemActions) &&
           holds(rule.when);
}

TapWalk replayOf(const TapWalk& row) {
    TapWalk replayed = row;
    if (row.replay) row.replay(replayed);
    return replayed;
}

}  // namespace quendral
