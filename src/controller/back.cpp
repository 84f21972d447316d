// The back control: one step back along the way the player came.
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "dispatcher/area.hpp"
#include "platform/ui/input.hpp"

namespace quendral {

// The first matching row wins, so the order of the areas, and of the rows within one, decides
// between rows that share a viewpoint. Null means that there is no way back from here.
const BackWalk* backWalkFromHere() {
    for (const Area* area : areasHere()) {
        if (!area->answersNow()) continue;
        for (const BackWalk& row : area->backWalks) {
            if (row.from.has(rig().lastCollider) && holds(row.when)) return &row;
        }
    }
    return nullptr;
}

void RotateCam::ButtonBack() {
    if (input().touchCount() > 1 || inInspectItemsMode || instance<NotesManager>().inNoteMode || overlayOpen()) return;
    // Set before the search, so a press drops a waiting tap even where no row matches.
    lastFix = true;
    onWayCollider = "NO";

    const BackWalk* row = backWalkFromHere();
    if (!row) return;
    // A row may leave parts out: the diamond holder's give just a viewpoint and `then`.
    runIfAny(row->first);
    if (row->walks()) QuendralStandartFunctions::Move(row->walk);
    if (!row->marker.empty()) show(std::string_view(row->marker));
    runIfAny(row->then);
}

}  // namespace quendral
