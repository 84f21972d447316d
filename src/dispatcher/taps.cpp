#include "dispatcher/taps.hpp"

#include "aids/hints/hint_manager.hpp"
#include "aids/items/carrying.hpp"
#include "aids/items/item_manager.hpp"
#include "aids/items/item_rows.hpp"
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

/// Whether a row took the tap. What a zone's own `otherTaps` does is not known, so they count as taking it; those of
/// the items, which belong to no zone, show themselves by a flight or by the selection that they use up.
bool answer(const Area& area, const Tap& tap) {
    bool answered = false;
    for (const TapWalk& row : area.walks) {
        if (row.tap != tap.name || !startsHere(row)) continue;
        answer(row, tap);
        answered = true;
        break;
    }
    for (const TapRule& rule : area.taps) {
        if (!rule.tap.has(tap.name) || !wouldAnswer(rule)) continue;
        rule.action();
        answered = true;
    }
    if (!area.otherTaps) return answered;
    area.otherTaps(tap);
    return answered || !area.zone.empty() || !area.scenes.empty();
}

bool itemIsFlying() {
    const ItemManager& items = instance<ItemManager>();
    return items.realEnableOrDisable || items.realUseEnableOrDisable;
}

/// The ring of the selected slot flashes when the item was offered to something that does not take it: a receptacle
/// that it does not go into, or anything else that no row answers, such as a gem or a console that looks as if it
/// might take it.
void showRefusal(const std::optional<Tap>& tap, int selectedBefore, bool answered) {
    if (selectedBefore == 0 || rig().selectedCell != selectedBefore || itemIsFlying()) return;
    if (answered && !(tap && tap->name.starts_with("RP_"))) return;
    // One that flashes already, as when the cells are full, flashes once.
    Animator& ring = animator("inventoryPickedItemGlow" + std::to_string(selectedBefore));
    if (!ring.isIn("Refused")) ring.setTrigger("refused");
}

bool markerShown(std::string_view tap) {
    const Object* marker = findNamed(tap);
    return marker && marker->activeInHierarchy();
}

std::vector<const TapWalk*> walksHere() {
    std::vector<const TapWalk*> rows;
    for (const Area* area : areasHere()) {
        if (!area->answersNow()) continue;
        for (const TapWalk& row : area->walks) rows.push_back(&row);
    }
    return rows;
}

/// The walk from here that begins the shortest way, of one walk or two, to one of the viewpoints.
const TapWalk* firstStepToward(const Names& viewpoints) {
    const std::vector<const TapWalk*> rows = walksHere();
    const auto open = [](const TapWalk* row) { return wouldAnswer(*row) && markerShown(row->tap); };
    const auto destination = [](const TapWalk* row) { return row->walk.to.empty() ? row->tap : row->walk.to; };
    for (const TapWalk* row : rows) {
        if (viewpoints.has(destination(row)) && open(row)) return row;
    }
    for (const TapWalk* row : rows) {
        if (!open(row)) continue;
        for (const TapWalk* next : rows) {
            if (viewpoints.has(destination(next)) && next->from.has(destination(row))) return row;
        }
    }
    return nullptr;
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
    const int selected = player.selectedCell;
    if (!tap) {
        if (!player.blockUI && !player.onTheWay) showRefusal(tap, selected, false);
        return;
    }
    player.touchEnded = true;
    if (player.blockUI) return;
    // One that would take the item from nearer leads the player there instead.
    const Item* item = selectedItem();
    const int refusable = item && takesFromNearer(*item, tap->name) ? 0 : selected;
    bool answered = false;
    for (const Area* area : areasHere()) {
        if (area->answersNow() && answer(*area, *tap)) answered = true;
    }
    showRefusal(tap, refusable, answered || player.onTheWay);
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

bool walkToward(const Names& viewpoints) {
    const TapWalk* row = viewpoints.empty() ? nullptr : firstStepToward(viewpoints);
    if (!row) return false;
    answer(*row, Tap{std::string(row->tap), thing(row->tap)});
    return true;
}

bool puzzleOneWalkAway() {
    return std::ranges::any_of(walksHere(), [](const TapWalk* row) {
        return !row->puzzle.key.empty() && !solved(row->puzzle.key) && wouldAnswer(*row) && markerShown(row->tap);
    });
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
