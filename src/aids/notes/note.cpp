/*
 * Holds the rows for the story notes and looks them up, as a whole through allNotes() or by id
 * through findNote(). A row is fixed data: whether its note was picked up is read from the store
 * at each call of picked(), so no copy of that state can go stale.
 */
#include "aids/notes/note.hpp"

#include <algorithm>

#include "platform/storage/store.hpp"

namespace quendral {

bool Note::picked() const { return store().getBool(pickedKey); }

std::span<const Note> allNotes() {
    using enum Note::Waits;
    // Built on the first call, so static initialisers elsewhere can ask for it at any time, and
    // the references that callers keep into it hold for the whole run. A row that stops after its
    // sizes gets its names from its id: TempleNote is tapped as Note_TempleNote and stored as
    // TempleNotePicked. Changing such an id also changes the key, and saved games would then
    // forget the note.
    static const Note notes[] = {
        {"CrossroadCenterNote", "T_ToTheCrossroadCenter", ForFlight, 10, 10, "Note_CrossroadNote",
         "CrossroadNotePicked"},
        {"TempleNote", "T_ToTheTempleTable2", ForFlight, 10.3, 10},
        {"AfterBridgeGeneratorNote", "T_Crystals", ForFlightAndWalk, 10.3, 10, "Note_AfterBridgeGenerator"},
        {"MountainCaveElevator1Note", "T_MountainFirstElevatorUp", ForFlight, 10.6, 10, "Note_MountainCaveElevator1"},
        {"MountainCaveCagesNote", "T_MountainCaveCages", ForFlight, 10.5, 10, "Note_Cages"},
        {"NurseryDocNote", "T_NurseryDocNote", ForFlightAndWalk, 10.5, 9.52},
        {"ControlRoomNote", "T_ControlRoomCenter", ForFlightAndWalk, 13.5, 12, "Note_ControlRoomHintNote"},
        {"PortalsStartNote", {"T_PortalsStart", "T_PortalsBlueStartPortal"}, ForNothing, 13.5, 12.5},
        {"PortalsEndNote", "T_OutOfThreePortalsOrange", ForNothing, 12.5, 11.5},
        {"DungeonDescentNote", "T_DungeonPickaxe", ForFlight, 12.5, 11.5},
        {"StoryTunnel1Note", "T_StoryTunnelDoor", ForFlightAndWalk, 12.5, 11.5},
        {"StoryTunnel2Note", "T_StoryTunnel2Door", ForFlightAndWalk, 11.5, 11},
        {"StoryTunnel3Note", "T_StoryTunnel3Door", ForFlightAndWalk, 9.8, 9.15},
        {"StoryTunnel4Note", "T_StoryTunnelSkeleton", ForFlightAndWalk, 8.45, 7.95},
        {"TheVeryLastNote", "T_DIAMONDMACHINE", ForNothing, 11, 10.2},
        {"BlueSoulNote", "T_BlueRoom", ForFlight, 15, 15},
        {"CyanSoulNote", "T_CyanRoom", ForFlight, 15, 15},
        {"YellowSoulNote", "T_YellowRoom", ForFlight, 15, 15},
        {"PurpleSoulNote", "T_PurpleRoom", ForFlight, 15, 15},
        {"GreenSoulNote", "T_GreenRoom", ForFlight, 15, 15},
        {"RedSoulNote", "T_RedRoom", ForFlight, 15, 15},
    };
    return notes;
}

const Note* findNote(std::string_view id) {
    // Compares whole ids and gives null for an unknown one, which callers must check. Every call
    // of allNotes() spans the same array, so the ends from two calls can be compared.
    const auto found = std::ranges::find(allNotes(), id, &Note::id);
    return found == allNotes().end() ? nullptr : &*found;
}

}  // namespace quendral
