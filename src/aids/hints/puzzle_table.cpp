/*
 * Holds the one table of puzzles and the live flags that SaveManager keeps for them. The hint code
 * reads a row for its pictures, font sizes and solved flag, the save code for its keys, and both
 * find it through findPuzzle or by walking allPuzzles(). SavedPuzzles turns the `saved` entries of
 * all rows into one array of flags and declares each under its field name. savedFlag gives access
 * to such a flag, while savedBefore asks the store. Rows are identified by their address in the
 * table, so code that passes them on has to use references.
 */
#include "aids/hints/puzzle_table.hpp"

#include <algorithm>

#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/store.hpp"

namespace quendral {

// The table is built on the first call, so objects that are set up before main, such as the save
// entries, can use it whatever the order in which their files are initialised. After that it never
// changes. Both HintManager::solvedFlag and SavedPuzzles::flag subtract the address of the first
// row to get an index, which works only because the vector neither grows nor moves.
const std::vector<Puzzle>& allPuzzles() {
    // A key is more than a label. hint_store.cpp builds store keys from it, HintSolution looks up
    // the wording as the key plus ".hint" or ".rest", and `until` names another row by it, as
    // NatureZonePillarsMaze does with NatureZonePlantMaze. A row without a flag, such as
    // MusicMaze, never counts as solved. A row without pictures, such as FirstMinigameMaze, has no
    // hint, and its right screen says so. The picture name is a stem that HintSolution extends:
    // "panning" becomes "panningHint1" and "panningHint2". Its case counts, as in "Symbols".
    static const std::vector<Puzzle> puzzles{
        {.key = "DiamondReplaceMaze",
         .flag = "diamondReplaceMazeCompleted",
         .silentOnceSolved = true,
         .hint = {.pictures = "diamondReplaceMaze", .fontSize = 32.51},
         .flight = {.targets = {{"hintyDiamondReplaceMazeTarget"}}, .tolerance = 2}},
        {.key = "CrossroadLabMaze",
         .flag = "crossroadLabMazeCompleted",
         .saved = {{.field = "labEnterMazeCompleted",
                    .key = "LabEnterMazeCompleted",
                    .gate = &SaveManager::saveStartOrCrossroadObjects}},
         .silentOnceSolved = true,
         .hint = {.pictures = "crossroadLabMaze", .fontSize = 32.51},
         .flight = {.targets = {{"hintyLabEnterMazeTarget"}}, .tolerance = 2}},
        {.key = "ActivatorBridgeMaze",
         .flag = "activatorBridgeMazeCompleted",
         .kept = Kept::UseOnly,
         .silentOnceSolved = true,
         .hint = {.pictures = "activatorBridge", .fontSize = 27.51}},
        {.key = "TempleElevatorMaze", .kept = Kept::Nothing, .hint = {.pictures = "templeElevator", .fontSize = 25.51}},
        {.key = "TempleRoofMaze",
         .flag = "templeRoofMazeCompleted",
         .saved = {{.field = "templeLaserMazeCompleted",
                    .key = "TempleLaserMazeCompleted",
                    .gate = &SaveManager::saveStartOrCrossroadObjects}},
         .silentOnceSolved = true,
         .hint = {.pictures = "templeRoof", .fontSize = 25},
         .flight = {.targets = {{"hintyTempleRoofMazeTarget"}}, .tolerance = 2}},
        {.key = "FirstHouseLightsMaze",
         .flag = "afterBridgeFirstLightsMazeCompleted",
         .saved = {{.field = "firstHouseMazeCompleted",
                    .key = "FirstHouseMazeCompleted",
                    .gate = &SaveManager::saveAfterBridgeOrInCaveObjects},
                   {.field = "secondHouseMazeCompleted",
                    .key = "SecondHouseMazeCompleted",
                    .gate = &SaveManager::saveAfterBridgeOrInCaveObjects}},
         .silentOnceSolved = true,
         .hint = {.pictures = "firstHouseLights", .fontSize = 30},
         .flight = {.targets = {{"hintyAfterBridgeHouseMazeTarget1", {"T_FirstHouseHint", "T_FirstHouseMaze"}},
                                {"hintyAfterBridgeHouseMazeTarget2"}},
                    .tolerance = 2}},
        {.key = "AfterBridgeGreenMaze",
         .flag = "afterBridgeGreenMazeCompleted",
         .silentOnceSolved = true,
         .hint = {.pictures = "afterBridgeGreen", .fontSize = 26},
         .flight = {.targets = {{"afterBridgeGreenMazeTarget"}}, .tolerance = 2}},
        {.key = "AfterBridgeLasersMaze",
         .flag = "afterBridgeLasersMazeCompleted",
         .saved = {{.field = "laserActivationMazeCompleted",
                    .key = "LaserActivationMazeCompleted",
                    .gate = &SaveManager::saveAfterBridgeOrInCaveObjects},
                   {.field = "laserActivationMazeLeftCompleted",
                    .key = "LaserActivationMazeLeftCompleted",
                    .gate = &SaveManager::saveAfterBridgeOrInCaveObjects}},
         .hint = {.pictures = "afterBridgeLasers", .fontSize = 23},
         .flight = {.targets = {{"afterBridgeLasersMazeTarget1", "T_RedPower"},
                                {"afterBridgeLasersMazeTarget2", "T_YellowPower"},
                                {"afterBridgeLasersMazeTarget3", "T_FirstHouseArrows"},
                                {"afterBridgeLasersMazeTarget4", "T_SecondHouseArrows"}},
                    .tolerance = 2,
                    .speed = 0.5}},
        {.key = "AfterBridgeGeneratorMaze",
         .flag = "afterBridgeGeneratorMazeCompleted",
         .hint = {.pictures = "afterBridgeGenerator", .fontSize = 21}},
        {.key = "RedDiamondMaze",
         .flag = "redDiamondMazeCompleted",
         .saved = {{.field = "pickaxeMazeCompleted",
                    .key = "PickaxeMazeCompleted",
                    .gate = &SaveManager::saveMountainCaveObjects}},
         .hint = {.pictures = "redDiamond", .fontSize = 25},
         .flight = {.targets = {{"redDiamondMazeTarget"}}, .tolerance = 2}},
        {.key = "MountainCaveDoorMaze",
         .flag = "mountainCaveDoorMazeCompleted",
         .hint = {.pictures = "mountainCaveDoor", .fontSize = 24}},
        {.key = "FirstMinigameMaze",
         .flag = "firstMinigameMazeCompleted",
         .saved = {{.field = "firstMinigameCompleted",
                    .key = "FirstMinigameCompleted",
                    .gate = &SaveManager::saveMountainCaveObjects}},
         .flight = {.targets = {{"firstMinigameMazeTarget"}}, .tolerance = 2}},
        {.key = "SecondMinigameMaze",
         .flag = "secondMinigameMazeCompleted",
         .saved = {{.field = "secondMinigameCompleted",
                    .key = "SecondMinigameCompleted",
                    .gate = &SaveManager::saveMountainCaveObjects}},
         .flight = {.targets = {{"secondMinigameMazeTarget"}}, .tolerance = 2}},
        {.key = "ThirdMinigameMaze",
         .flag = "thirdMinigameMazeCompleted",
         .saved = {{.field = "thirdMinigameCompleted",
                    .key = "ThirdMinigameCompleted",
                    .gate = &SaveManager::saveMountainCaveObjects}},
         .flight = {.targets = {{"thirdMinigameMazeTarget"}}, .tolerance = 2}},
        {.key = "MusicMaze", .kept = Kept::Nothing, .hint = {.pictures = "music", .fontSize = 29}},
        {.key = "DungeonElevatorMaze",
         .flag = "dungeonElevatorMazeCompleted",
         .hint = {.pictures = "dungeonElevator", .fontSize = 29},
         .flight = {.targets = {{"dungeonElevatorMazeTarget"}}}},
        {.key = "NurseryLadderMaze",
         .flag = "nurseryLadderMazeCompleted",
         .hint = {.pictures = "nurseryLadder", .fontSize = 30, .russianFontSize = 29},
         .flight = {.targets = {{"nurseryLadderMazeTarget"}}}},
        {.key = "NurseryLightsMaze",
         .flag = "nurseryLightsMazeCompleted",
         .saved = {{.field = "nurseryLightsMazeCompleted",
                    .key = "NurseryLightsMazeCompleted",
                    .gate = &SaveManager::saveDungeonObjects}},
         .hint = {.pictures = "nurseryLights", .fontSize = 30},
         .flight = {.targets = {{"nurseryLightsMazeTarget"}}}},
        {.key = "NurseryTreeMaze",
         .flag = "nurseryTreeMazeCompleted",
         .saved = {{.field = "nurseryTreeMazeCompleted",
                    .key = "NurseryTreeMazeCompleted",
                    .gate = &SaveManager::saveDungeonObjects}},
         .hint = {.pictures = "nurseryTree", .fontSize = 30},
         .flight = {.targets = {{"nurseryTreeMazeTarget1", "T_NurseryTreeController"},
                                {"nurseryTreeMazeTarget2", "T_NurseryTreeBridge"}}}},
        {.key = "GreenDiamondMaze",
         .flag = "greenDiamondMazeCompleted",
         .hint = {.pictures = "greenDiamond", .fontSize = 26},
         .flight = {.targets = {{"greenDiamondMazeTarget1", "T_NurseryGeneratorRoom"},
                                {"greenDiamondMazeTarget2", "T_GreenDiamondLocation"}}}},
        {.key = "PanningMaze",
         .flag = "panningMazeCompleted",
         .saved = {{.field = "soundMazeCompleted",
                    .key = "SoundMazeCompleted",
                    .gate = &SaveManager::saveDungeonObjects}},
         .hint = {.pictures = "panning", .fontSize = 24},
         .flight = {.targets = {{"panningMazeTarget1", "T_ControlRoomSpeakers"},
                                {"panningMazeTarget2", "T_ControlRoomSoundMaze"}}}},
        {.key = "ScanMachineMaze",
         .flag = "scanMachineMazeCompleted",
         .saved = {{.field = "scannerMachineMazeCompleted",
                    .key = "ScannerMachineMazeCompleted",
                    .gate = &SaveManager::saveDungeonObjects}},
         .hint = {.pictures = "scanMachine", .fontSize = 23},
         .flight = {.targets = {{"scanMachineMazeTarget"}}}},
        {.key = "SymbolsMaze",
         .flag = "symbolsMazeCompleted",
         .saved = {{.field = "symbolMazeCompleted",
                    .key = "SymbolMazeCompleted",
                    .gate = &SaveManager::saveDungeonObjects}},
         .hint = {.pictures = "Symbols", .fontSize = 24.5},
         .flight = {.targets = {{"symbolsMazeTarget1", "T_ControlRoomSymbolOne"},
                                {"symbolsMazeTarget2", "T_ControlRoomSymbolTwo"},
                                {"symbolsMazeTarget3", "T_ControlRoomSymbolThree"},
                                {"symbolsMazeTarget4", "T_ControlRoomSymbolFour"},
                                {"symbolsMazeTarget5", "T_ControlRoomSwitcher"}}}},
        {.key = "SymbolsRiddleMaze",
         .flag = "symbolsRiddleMazeCompleted",
         .saved = {{.field = "controlRoomMazeCompleted",
                    .key = "ControlRoomMazeCompleted",
                    .gate = &SaveManager::saveDungeonObjects}},
         .hint = {.pictures = "symbolsRiddle", .fontSize = 30, .face = "hintyCreepyFace"},
         .flight = {.targets = {{"symbolsRiddleMazeTarget1", "T_ControlRoomLeftMaze"},
                                {"symbolsRiddleMazeTarget2", "T_ControlRoomRightMaze"},
                                {"symbolsRiddleMazeTarget3", "T_ControlRoomCenter"}}}},
        {.key = "PortalsStartMaze",
         .flag = "portalsStartMazeCompleted",
         .hint = {.pictures = "portalsStart", .fontSize = 30}},
        {.key = "FirstFakeLadderMaze",
         .flag = "firstFakeLadderMazeCompleted",
         .hint = {.pictures = "firstFakeLadder", .fontSize = 27, .russianFontSize = 30}},
        {.key = "SecondFakeLadderMaze",
         .flag = "secondFakeLadderMazeCompleted",
         .hint = {.pictures = "secondFakeLadder", .fontSize = 27}},
        {.key = "PortalsLastFloorMaze",
         .flag = "portalsLastFloorMazeCompleted",
         .hint = {.pictures = "portalsLastFloor", .fontSize = 25}},
        {.key = "ThreePortalsMaze",
         .flag = "threePortalsMazeCompleted",
         .hint = {.pictures = "threePortals", .fontSize = 30}},
        {.key = "PortalsEndPartMaze",
         .flag = "portalsEndPartMazeCompleted",
         .kept = Kept::Nothing,
         .hint = {.pictures = "portalsEndPart", .fontSize = 17},
         .flight = {.targets = {{"portalsEndPartMazeTarget1",
                                 {"T_OutOfThreePortalsOrange", "T_PortalsEndPartPurplePortal",
                                  "T_PortalsEndPartTimerButton", "T_InPortalsEndPartPurplePortal"}},
                                {"portalsEndPartMazeTarget2"}},
                    .tolerance = 1.5}},
        {.key = "PortalsElevatorExitMaze",
         .flag = "portalsElevatorExitMazeCompleted",
         .saved = {{.field = "portalsExitElevatorCompleted", .key = "PortalsExitElevatorCompleted"}},
         .hint = {.pictures = "portalsElevatorExit", .fontSize = 19, .russianFontSize = 17},
         .flight = {.targets = {{"portalsElevatorExitMazeTarget"}}}},
        {.key = "NatureZonePillarsMaze",
         .flag = "natureZonePillarsMazeCompleted",
         .hint =
             {.pictures = "natureZonePillars", .fontSize = 19, .russianFontSize = 16, .until = "NatureZonePlantMaze"}},
        {.key = "NatureZonePlantMaze",
         .flag = "natureZonePlantMazeCompleted",
         .saved = {{.field = "natureZoneLaserMazeCompleted", .key = "NatureZoneLaserMazeCompleted"}},
         .hint = {.pictures = "natureZonePlant", .fontSize = 27},
         .flight = {.targets = {{"natureZonePlantMazeTarget"}}}},
        {.key = "NatureZoneActivatorMaze",
         .flag = "natureZoneActivatorMazeCompleted",
         .kept = Kept::Nothing,
         .hint = {.pictures = "natureZoneActivator", .fontSize = 27}},
        {.key = "WinterZoneTiming1Maze",
         .flag = "winterZoneTiming1MazeCompleted",
         .saved = {{.field = "winterZoneTiming1Completed", .key = "WinterZoneTiming1MazeCompleted"}},
         .flight = {.targets = {{"winterZoneTiming1MazeTarget"}}}},
        {.key = "WinterZoneTiming2Maze",
         .flag = "winterZoneTiming2MazeCompleted",
         .saved = {{.field = "winterZoneTiming2Completed", .key = "WinterZoneTiming2MazeCompleted"}},
         .flight = {.targets = {{"winterZoneTiming2MazeTarget"}}}},
        {.key = "WinterZoneSwitchesMaze",
         .kept = Kept::Nothing,
         .hint = {.pictures = "winterZoneSwitches", .fontSize = 22}},
        {.key = "WinterZoneIceMaze",
         .flag = "winterZoneIceMazeCompleted",
         .hint = {.pictures = "winterZoneIce", .fontSize = 22},
         .flight = {.targets = {{"winterZoneIceMazeTarget"}},
                    .alsoSolves = {"WinterZoneTiming1Maze", "WinterZoneTiming2Maze"}}},
        {.key = "SeasonMachineMaze", .hint = {.pictures = "seasonMachine", .fontSize = 15}},
        {.key = "NatureSeason1Maze",
         .flag = "natureSeason1MazeCompleted",
         .saved = {{.field = "natureSeason1Completed", .key = "NatureSeason1Completed"}},
         .hint = {.pictures = "natureSeason1", .fontSize = 24},
         .flight = {.targets = {{"natureSeason1MazeTarget"}}}},
        {.key = "NatureSeason2Maze",
         .flag = "natureSeason2MazeCompleted",
         .saved = {{.field = "natureSeason2Completed", .key = "NatureSeason2Completed"}},
         .hint = {.pictures = "natureSeason2", .fontSize = 22},
         .flight = {.targets = {{"natureSeason2MazeTarget"}}}},
        {.key = "WinterSeason1Maze",
         .flag = "winterSeason1MazeCompleted",
         .saved = {{.field = "winterSeason1Completed", .key = "WinterSeason1Completed"}},
         .hint = {.pictures = "winterSeason1", .fontSize = 22},
         .flight = {.targets = {{"winterSeason1MazeTarget"}}}},
        {.key = "WinterSeason2Maze",
         .flag = "winterSeason2MazeCompleted",
         .saved = {{.field = "winterSeason2Completed", .key = "WinterSeason2Completed"}},
         .hint = {.pictures = "winterSeason2", .fontSize = 24},
         .flight = {.targets = {{"winterSeason2MazeTarget"}}}},
        // The drone knows nothing of the end room's two puzzles.
        {.key = "LeftEndPuzzle",
         .saved = {{.field = "leftEndPuzzleCompleted", .key = "LeftEndPuzzleCompleted"}},
         .kept = Kept::Nothing},
        {.key = "RightEndPuzzle",
         .saved = {{.field = "rightEndPuzzleCompleted", .key = "RightEndPuzzleCompleted"}},
         .kept = Kept::Nothing},
    };
    // Returned by reference on purpose: a caller that copied the vector would hold rows with other
    // addresses, and the indexes worked out from them would be meaningless.
    return puzzles;
}

namespace {

// Storage for the flags named in the rows' `saved` lists, attached to SaveManager. These are
// separate from the solved flags in HintManager, even where the names agree: NurseryLightsMaze has
// a `nurseryLightsMazeCompleted` in both, and setting one does not set the other. A row may have
// no such flag, one, or two, so the flags are packed one after another and each row remembers
// where its own begin.
class SavedPuzzles : public Extension {
public:
    // A running total of the `saved` sizes. The first eight rows have 0, 1, 0, 0, 1, 2, 0 and 2
    // flags, so their entries are 0, 0, 1, 1, 1, 2, 4 and 4. A row without flags has the same
    // start as the row after it.
    std::vector<std::size_t> firstOfRow;  ///< Where each row's flags begin in `flags`.
    // A plain array, because std::vector<bool> packs its bits and could not hand out the bool&
    // that flag() returns.
    std::unique_ptr<bool[]> flags;

    // Works in two passes. The first counts the flags and notes each row's start; the second
    // declares them. They cannot be merged, since declare is given references into the array, and
    // these would dangle if it were allocated again as more rows came in.
    SavedPuzzles() {
        std::size_t count = 0;
        for (const Puzzle& row : allPuzzles()) {
            // Noted before this row's own flags are added, so it is the index of its first flag
            // and not the one past its last.
            firstOfRow.push_back(count);
            count += row.saved.size();
        }
        // make_unique sets the whole array to false, so every puzzle starts as not completed.
        flags = std::make_unique<bool[]>(count);
        for (const Puzzle& row : allPuzzles()) {
            // The position in the row's list is the number by which callers ask for a flag. For
            // FirstHouseLightsMaze 0 is the first house and 1 the second, so swapping the two
            // entries would swap their meaning for every caller.
            for (std::size_t which = 0; which < row.saved.size(); ++which) {
                // The field name is the one that the rest of the program sees on SaveManager. It
                // may differ from the row's key and from the store's key: PanningMaze has the
                // field `soundMazeCompleted` and the store key "SoundMazeCompleted".
                declare(std::string(row.saved[which].field), flag(row, which));
            }
        }
    }

    // Adds the flag's number to the row's start: the second flag of FirstHouseLightsMaze is at 2 +
    // 1 = 3. Nothing is checked here. A number past the row's own list would land on a flag of a
    // later row or beyond the array, so savedFlag goes through savedOf first. The row must be the
    // table's own, as its index comes from its address.
    bool& flag(const Puzzle& row, std::size_t which) { return flags[firstOfRow[&row - allPuzzles().data()] + which]; }
};

// The common check of both lookups below. It returns the entry, or reports a fault and returns
// null if the key is unknown or the row has too few entries. Asking PanningMaze for number 1 is
// such a fault, because its only entry is number 0.
const Saved* savedOf(std::string_view key, std::size_t which) {
    const Puzzle* row = findPuzzle(key);
    // The null test has to come first, as the size is read through the row. The number is
    // unsigned, so a negative argument turns into a huge one and is refused as well.
    if (row && which < row->saved.size()) return &row->saved[which];
    reportFault("the puzzle '" + std::string(key) + "' keeps no flag " + std::to_string(which) + " of SaveManager");
    return nullptr;
}

}  // namespace

// Tells what the store holds, not what has happened since: a puzzle completed in this session
// shows up here only once its key has been written. For the state in memory use savedFlag. A bad
// key or number gives false after the fault is reported.
bool savedBefore(std::string_view key, std::size_t which) {
    const Saved* saved = savedOf(key, which);
    return saved && store().getBool(saved->key);
}

// Returns a reference, so callers can both read the flag and set it. Setting it changes memory
// only; writing it to the store is not done here.
bool& savedFlag(std::string_view key, std::size_t which) {
    // The function must return a reference to something even after a fault, and this spare flag
    // serves for that. It is static so that the reference outlives the call.
    static bool standIn = false;
    // Cleared on each failed lookup, so that a caller who set it after an earlier fault does not
    // make the next bad key look completed.
    if (!savedOf(key, which)) return standIn = false;
    // savedOf has already found the row and checked the number, so findPuzzle cannot return null
    // here and the index stays within the row's own flags.
    return progress().extension<SavedPuzzles>().flag(*findPuzzle(key), which);
}

// Attaches the flags to SaveManager, where savedFlag asks for them by type. The class is local to
// this file, so other code reaches the flags through savedFlag or by their declared field names.
EXTEND(SaveManager) { type.extension<SavedPuzzles>(); }

// Compares the whole key, with case, and walks the table from the top. If two rows had the same
// key, the later one would never be found. Null means that there is no such row, which is also the
// answer for noPuzzle, so callers have to test the result before using it.
const Puzzle* findPuzzle(std::string_view key) {
    const auto found = std::ranges::find(allPuzzles(), key, &Puzzle::key);
    // Turns the iterator into a pointer to the row in the table itself, not to a copy, so the
    // result can be passed on to solvedFlag, which needs the row's true address.
    return found == allPuzzles().end() ? nullptr : &*found;
}

}  // namespace quendral
