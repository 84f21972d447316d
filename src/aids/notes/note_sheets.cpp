// The notes as they lie in the world: picking one up, and leaving out those that were picked up before.
#include <algorithm>

#include "aids/items/item_manager.hpp"
#include "aids/notes/note.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/services/achievements.hpp"
#include "dispatcher/area.hpp"
#include "platform/storage/store.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

/// Null in the scenes that do not hold it.
Object* sheetOf(const Note& note) { return findNamed("Note_" + note.id); }

void pickUp(const Note& note) {
    auto& viewer = instance<NotesManager>();
    // ShowNote() looks up the texts by currentNote, so the id has to be set first.
    viewer.currentNote = note.id;
    viewer.ShowNote();
    destroy(sheetOf(note));

    // A negative stored count is taken as 0. The table has 21 rows, so a stored 20 becomes 21 and
    // unlocks the achievement.
    const int found = std::clamp<int>(store().getInt("ResearcherProgress"), 0, std::ssize(allNotes())) + 1;
    store().setInt("ResearcherProgress", found);
    if (found == std::ssize(allNotes())) unlockAchievement("achievement_researcher");
    store().setBool(note.pickedKey, true);
}

// A note that waits for nothing can be tapped even while an item is being picked; the other two
// kinds are held back until itemIsPicking is false. The rule keeps a string view and references
// into the table, so it must not be built from a temporary Note.
TapRule ruleOf(const Note& note) {
    return {.tap = std::string_view(note.tap),
            .at = note.at,
            .needsItemActions = note.waits == Note::Waits::ForFlightAndWalk,
            .when = [&note] { return note.waits == Note::Waits::ForNothing || !instance<ItemManager>().itemIsPicking; },
            .action = [&note] { pickUp(note); }};
}

void nameSheets() {
    for (const Note& note : allNotes()) {
        if (Object* sheet = sheetOf(note)) sheet->name = note.tap;
    }
}

const AreaEntry sheets([] {
    Area area{.when = [] { return !rig().inMenu(); }, .onCreate = nameSheets};
    // Each row gets a rule, whether or not the scene holds its sheet.
    for (const Note& note : allNotes()) area.taps.push_back(ruleOf(note));
    return area;
});

const RestoreEntry startValues(RestorePhase::StartValues, {}, [] {
    for (const Note& note : allNotes()) startValue(note.pickedKey, false);
});

const RestoreEntry pickedSheets(RestorePhase::Notes, {}, [] {
    // Goes through the whole table in any scene, so destroy() has to accept null for a picked note
    // whose sheet lies elsewhere.
    for (const Note& note : allNotes()) {
        if (note.picked()) destroy(sheetOf(note));
    }
});

}  // namespace
}  // namespace quendral
