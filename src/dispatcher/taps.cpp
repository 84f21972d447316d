#include "dispatcher/taps.hpp"

#include "aids/hints/hint_manager.hpp"
#include "aids/items/carrying.hpp"
#include "aids/items/item_manager.hpp"
#include "aids/items/item_rows.hpp"
#include "aids/notes/notes_collection.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/camera_button.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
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
    if (ring.isIn("Refused")) return;
    ring.setTrigger("refused");
    rig().PlaySomeSound("itemRefused");
}

bool markerShown(std::string_view tap) {
    const Object* marker = findNamed(tap);
    return marker && marker->activeInHierarchy();
}

/// The walks of the areas that answer now, or with `everywhere` those of every zone of the scene.
std::vector<const TapWalk*> walksHere(bool everywhere = false) {
    std::vector<const TapWalk*> rows;
    for (const Area* area : areasHere()) {
        if (!everywhere && !area->answersNow()) continue;
        for (const TapWalk& row : area->walks) rows.push_back(&row);
    }
    return rows;
}

std::string_view destinationOf(const TapWalk& row) { return row.walk.to.empty() ? row.tap : row.walk.to; }

/// A way from viewpoints to another: a walk by a marker, or one that the back control takes.
struct Way {
    const Names* from;
    std::string_view to;
};

/// The ways of the scene, whatever their zone or state.
std::vector<Way> waysOfTheScene() {
    std::vector<Way> ways;
    for (const TapWalk* row : walksHere(true)) ways.push_back({&row->from, destinationOf(*row)});
    for (const Area* area : areasHere()) {
        for (const BackWalk& row : area->backWalks) {
            if (row.walks()) ways.push_back({&row.from, row.walk.to});
        }
    }
    return ways;
}

/// How many walks at the fewest lead from a viewpoint to one of the viewpoints, forward or back; nothing beyond
/// `most`.
std::optional<int> walksBetween(std::string_view from, const Names& to, int most) {
    const std::vector<Way> ways = waysOfTheScene();
    std::vector<std::string_view> reached{from};
    std::size_t level = 0;
    for (int walks = 0; walks <= most; ++walks) {
        const std::size_t end = reached.size();
        for (std::size_t i = level; i < end; ++i) {
            if (to.has(reached[i])) return walks;
        }
        for (std::size_t i = level; i < end; ++i) {
            for (const Way& way : ways) {
                if (way.from->anyOr(reached[i]) && std::ranges::find(reached, way.to) == reached.end()) {
                    reached.push_back(way.to);
                }
            }
        }
        level = end;
    }
    return std::nullopt;
}

/// The step from here that begins one of the shortest ways to the viewpoints: the walk of a marker, or null for the
/// back control. Where the shortest ways are shut for now, as by a lid still down, there is none, so that a lead
/// stops at the last open view rather than going round.
std::optional<const TapWalk*> firstStepToward(const Names& viewpoints) {
    constexpr int longestWay = 6;
    const std::optional<int> shortest = walksBetween(rig().lastCollider, viewpoints, longestWay);
    if (!shortest || *shortest == 0) return std::nullopt;
    const auto onAShortestWay = [&](std::string_view next) {
        const std::optional<int> rest = walksBetween(next, viewpoints, *shortest - 1);
        return rest && *rest + 1 == *shortest;
    };
    for (const TapWalk* row : walksHere()) {
        if (wouldAnswer(*row) && markerShown(row->tap) && onAShortestWay(destinationOf(*row))) return row;
    }
    const BackWalk* back = backWalkFromHere();
    if (back && back->walks() && markerShown("backON") && onAShortestWay(back->walk.to)) return nullptr;
    return std::nullopt;
}

/// A tap on a receptacle that takes the selected item only from nearer leads the player there, walk after walk, and
/// then offers the item to it as a tap there would.
struct Lead {
    std::string item;
    std::string receptacle;
    Names at;
    int framesAtRest = 0;
};

/// A lead belongs to the rig of its scene, so that leaving the scene mid-way, as for the menu, ends it.
struct Leading : Extension {
    std::optional<Lead> ongoing;
};

std::optional<Lead>& lead() { return room<Leading>().ongoing; }

EXTEND(RotateCam) { type.extension<Leading>(); }

/// The distance along the ray to the nearest collider of that name, also one that is off for the moment, as the
/// sockets are that a close view switches on.
std::optional<double> reachAlong(const Ray& ray, std::string_view name) {
    std::optional<double> nearest;
    for (Component* part : scene().all("Collider")) {
        if (part->object().name != name) continue;
        const std::optional<double> distance = static_cast<Collider*>(part)->volume().entry(ray);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

/// Whether the finger is on a marker that walks to one of the viewpoints, as one drawn over the receptacle there may.
bool onMarkerTo(const std::optional<RayHit>& hit, const Names& viewpoints) {
    if (!hit) return false;
    return std::ranges::any_of(walksHere(), [&](const TapWalk* row) {
        return row->tap == hit->object->name && wouldAnswer(*row) && viewpoints.has(destinationOf(*row));
    });
}

/// The receptacle under the finger that would take the item, but not from here, where nothing stands more than a
/// unit in front of it but a marker to its viewpoint; null where the finger is on one that takes the item from here.
std::optional<Receptacle> receptacleAfar(const Item& item, const Ray& ray, const std::optional<RayHit>& hit) {
    std::optional<Receptacle> found;
    double nearest = 0;
    for (const Receptacle& receptacle : receptaclesFor(item)) {
        const bool here = receptacle.at.anyOr(rig().lastCollider);
        if (here && hit && hit->object->name == receptacle.tap) return std::nullopt;
        if (here || (found && found->tap == receptacle.tap)) continue;
        const std::optional<double> distance = reachAlong(ray, receptacle.tap);
        if (!distance || (found && nearest <= *distance)) continue;
        if (hit && hit->distance < *distance - 1 && !onMarkerTo(hit, receptacle.at)) continue;
        found = receptacle;
        nearest = *distance;
    }
    return found;
}

bool worldTakesTaps(const RotateCam& player) {
    return player.raycastAllowed && !player.lastFix && !overlayOpen() && !instance<NotesManager>().inNoteMode &&
           instance<NotesCollection>().off && !photoCameraInUse();
}

/// Hands the tap to the areas, and shows whether the selected item went anywhere.
void offer(const Tap& tap, int selected) {
    bool answered = false;
    for (const Area* area : areasHere()) {
        if (area->answersNow() && answer(*area, tap)) answered = true;
    }
    showRefusal(tap, selected, answered || rig().onTheWay);
}

bool startLead(const Item& item, const Receptacle& receptacle) {
    const std::optional<const TapWalk*> step = firstStepToward(receptacle.at);
    if (!step) return false;
    lead() = Lead{std::string(item.id), std::string(receptacle.tap), receptacle.at};
    if (const TapWalk* row = *step) {
        answer(*row, Tap{std::string(row->tap), thing(row->tap)});
    } else {
        rig().ButtonBack();
    }
    return true;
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
    const Ray ray = player.mainCamera->rayThrough(input().pointer());
    const std::optional<RayHit> hit = raycast(ray, player.layerMask);
    const int selected = player.selectedCell;
    if (hit) player.touchEnded = true;
    if (player.blockUI) return;
    // A tap of the player's own ends a lead; one on a receptacle that takes the item only from nearer begins one.
    lead().reset();
    const Item* item = selectedItem();
    if (item && !player.onTheWay) {
        if (const auto receptacle = receptacleAfar(*item, ray, hit); receptacle && startLead(*item, *receptacle))
            return;
    }
    if (!hit) {
        if (!player.onTheWay) showRefusal(std::nullopt, selected, false);
        return;
    }
    offer(Tap{hit->object->name, *hit->object}, selected);
}

void followLead(RotateCam& player) {
    std::optional<Lead>& ongoing = lead();
    if (!ongoing || player.onTheWay || player.pressedOnTheWay || itemIsFlying()) return;
    const Item* item = selectedItem();
    if (!item || item->id != ongoing->item) return ongoing.reset();
    if (!worldTakesTaps(player) || player.blockUI) return;
    if (!ongoing->at.has(player.lastCollider)) {
        const Receptacle toward{ongoing->receptacle, ongoing->at};
        if (!startLead(*item, toward)) ongoing.reset();
        return;
    }
    // Arrived: the item is offered once the close view takes items, as it does a moment after the walk.
    constexpr int patience = 120;
    if (!player.itemActionsAllowed && ++ongoing->framesAtRest < patience) return;
    const Lead arrived = *std::exchange(ongoing, std::nullopt);
    Object* receptacle = findNamed(arrived.receptacle);
    if (receptacle && receptacle->activeInHierarchy()) offer(Tap{arrived.receptacle, *receptacle}, player.selectedCell);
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
