#include "aids/hints/puzzle_table.hpp"

#include <algorithm>

namespace quendral {

const std::vector<Puzzle>& allPuzzles() {
    static const std::vector<Puzzle> puzzles{
        {.key = "DiamondReplaceMaze", .completed = &HintManager::diamondReplaceMazeCompleted, .silentOnceSolved = true, .hint = {.pictures = "diamondReplaceMaze", .fontSize = 32.51}, .flight = {.targets = {{"hintyDiamondReplaceMazeTarget"}}, .tolerance = 2}},
        {.key = "CrossroadLabMaze", .completed = &HintManager::crossroadLabMazeCompleted, .silentOnceSolved = true, .hint = {.pictures = "crossroadLabMaze", .fontSize = 32.51}, .flight = {.targets = {{"hintyLabEnterMazeTarget"}}, .tolerance = 2}},
        {.key = "ActivatorBridgeMaze", .completed = &HintManager::activatorBridgeMazeCompleted, .kept = Kept::UseOnly, .silentOnceSolved = true, .hint = {.pictures = "activatorBridge", .fontSize = 27.51}},
        {.key = "TempleElevatorMaze", .kept = Kept::Nothing, .hint = {.pictures = "templeElevator", .fontSize = 25.51}},
        {.key = "TempleRoofMaze", .completed = &HintManager::templeRoofMazeCompleted, .silentOnceSolved = true, .hint = {.pictures = "templeRoof", .fontSize = 25}, .flight = {.targets = {{"hintyTempleRoofMazeTarget"}}, .tolerance = 2}},
        {.key = "FirstHouseLightsMaze", .completed = &HintManager::afterBridgeFirstLightsMazeCompleted, .silentOnceSolved = true, .hint = {.pictures = "firstHouseLights", .fontSize = 30}, .flight = {.targets = {{"hintyAfterBridgeHouseMazeTarget1", {"T_FirstHouseHint", "T_FirstHouseMaze"}}, {"hintyAfterBridgeHouseMazeTarget2"}}, .tolerance = 2}},
        {.key = "AfterBridgeGreenMaze", .completed = &HintManager::afterBridgeGreenMazeCompleted, .silentOnceSolved = true, .hint = {.pictures = "afterBridgeGreen", .fontSize = 26}, .flight = {.targets = {{"afterBridgeGreenMazeTarget"}}, .tolerance = 2}},
        {.key = "AfterBridgeLasersMaze", .completed = &HintManager::afterBridgeLasersMazeCompleted, .hint = {.pictures = "afterBridgeLasers", .fontSize = 23}, .flight = {.targets = {{"afterBridgeLasersMazeTarget1", "T_RedPower"}, {"afterBridgeLasersMazeTarget2", "T_YellowPower"}, {"afterBridgeLasersMazeTarget3", "T_FirstHouseArrows"}, {"afterBridgeLasersMazeTarget4", "T_SecondHouseArrows"}}, .tolerance = 2, .speed = 0.5}},
        {.key = "AfterBridgeGeneratorMaze", .completed = &HintManager::afterBridgeGeneratorMazeCompleted, .hint = {.pictures = "afterBridgeGenerator", .fontSize = 21}},
        {.key = "RedDiamondMaze", .completed = &HintManager::redDiamondMazeCompleted, .hint = {.pictures = "redDiamond", .fontSize = 25}, .flight = {.targets = {{"redDiamondMazeTarget"}}, .tolerance = 2}},
        {.key = "MountainCaveDoorMaze", .completed = &HintManager::mountainCaveDoorMazeCompleted, .hint = {.pictures = "mountainCaveDoor", .fontSize = 24}},
        {.key = "FirstMinigameMaze", .completed = &HintManager::firstMinigameMazeCompleted, .flight = {.targets = {{"firstMinigameMazeTarget"}}, .tolerance = 2}},
        {.key = "SecondMinigameMaze", .completed = &HintManager::secondMinigameMazeCompleted, .flight = {.targets = {{"secondMinigameMazeTarget"}}, .tolerance = 2}},
        {.key = "ThirdMinigameMaze", .completed = &HintManager::thirdMinigameMazeCompleted, .flight = {.targets = {{"thirdMinigameMazeTarget"}}, .tolerance = 2}},
        {.key = "MusicMaze", .kept = Kept::Nothing, .hint = {.pictures = "music", .fontSize = 29}},
        {.key = "DungeonElevatorMaze", .completed = &HintManager::dungeonElevatorMazeCompleted, .hint = {.pictures = "dungeonElevator", .fontSize = 29}, .flight = {.targets = {{"dungeonElevatorMazeTarget"}}}},
        {.key = "NurseryLadderMaze", .completed = &HintManager::nurseryLadderMazeCompleted, .hint = {.pictures = "nurseryLadder", .fontSize = 30, .russianFontSize = 29}, .flight = {.targets = {{"nurseryLadderMazeTarget"}}}},
        {.key = "NurseryLightsMaze", .completed = &HintManager::nurseryLightsMazeCompleted, .hint = {.pictures = "nurseryLights", .fontSize = 30}, .flight = {.targets = {{"nurseryLightsMazeTarget"}}}},
        {.key = "NurseryTreeMaze", .completed = &HintManager::nurseryTreeMazeCompleted, .hint = {.pictures = "nurseryTree", .fontSize = 30}, .flight = {.targets = {{"nurseryTreeMazeTarget1", "T_NurseryTreeController"}, {"nurseryTreeMazeTarget2", "T_NurseryTreeBridge"}}}},
        {.key = "GreenDiamondMaze", .completed = &HintManager::greenDiamondMazeCompleted, .hint = {.pictures = "greenDiamond", .fontSize = 26}, .flight = {.targets = {{"greenDiamondMazeTarget1", "T_NurseryGeneratorRoom"}, {"greenDiamondMazeTarget2", "T_GreenDiamondLocation"}}}},
        {.key = "PanningMaze", .completed = &HintManager::panningMazeCompleted, .hint = {.pictures = "panning", .fontSize = 24}, .flight = {.targets = {{"panningMazeTarget1", "T_ControlRoomSpeakers"}, {"panningMazeTarget2", "T_ControlRoomSoundMaze"}}}},
        {.key = "ScanMachineMaze", .completed = &HintManager::scanMachineMazeCompleted, .hint = {.pictures = "scanMachine", .fontSize = 23}, .flight = {.targets = {{"scanMachineMazeTarget"}}}},
        {.key = "SymbolsMaze", .completed = &HintManager::symbolsMazeCompleted, .hint = {.pictures = "Symbols", .fontSize = 24.5}, .flight = {.targets = {{"symbolsMazeTarget1", "T_ControlRoomSymbolOne"}, {"symbolsMazeTarget2", "T_ControlRoomSymbolTwo"}, {"symbolsMazeTarget3", "T_ControlRoomSymbolThree"}, {"symbolsMazeTarget4", "T_ControlRoomSymbolFour"}, {"symbolsMazeTarget5", "T_ControlRoomSwitcher"}}}},
        {.key = "SymbolsRiddleMaze", .completed = &HintManager::symbolsRiddleMazeCompleted, .hint = {.pictures = "symbolsRiddle", .fontSize = 30, .face = "hintyCreepyFace"}, .flight = {.targets = {{"symbolsRiddleMazeTarget1", "T_ControlRoomLeftMaze"}, {"symbolsRiddleMazeTarget2", "T_ControlRoomRightMaze"}, {"symbolsRiddleMazeTarget3", "T_ControlRoomCenter"}}}},
        {.key = "PortalsStartMaze", .completed = &HintManager::portalsStartMazeCompleted, .hint = {.pictures = "portalsStart", .fontSize = 30}},
        {.key = "FirstFakeLadderMaze", .completed = &HintManager::firstFakeLadderMazeCompleted, .hint = {.pictures = "firstFakeLadder", .fontSize = 27, .russianFontSize = 30}},
        {.key = "SecondFakeLadderMaze", .completed = &HintManager::secondFakeLadderMazeCompleted, .hint = {.pictures = "secondFakeLadder", .fontSize = 27}},
        {.key = "PortalsLastFloorMaze", .completed = &HintManager::portalsLastFloorMazeCompleted, .hint = {.pictures = "portalsLastFloor", .fontSize = 25}},
        {.key = "ThreePortalsMaze", .completed = &HintManager::threePortalsMazeCompleted, .hint = {.pictures = "threePortals", .fontSize = 30}},
        {.key = "PortalsEndPartMaze", .completed = &HintManager::portalsEndPartMazeCompleted, .kept = Kept::Nothing, .hint = {.pictures = "portalsEndPart", .fontSize = 17}, .flight = {.targets = {{"portalsEndPartMazeTarget1", {"T_OutOfThreePortalsOrange", "T_PortalsEndPartPurplePortal", "T_PortalsEndPartTimerButton", "T_InPortalsEndPartPurplePortal"}}, {"portalsEndPartMazeTarget2"}}, .tolerance = 1.5}},
        {.key = "PortalsElevatorExitMaze", .completed = &HintManager::portalsElevatorExitMazeCompleted, .hint = {.pictures = "portalsElevatorExit", .fontSize = 19, .russianFontSize = 17}, .flight = {.targets = {{"portalsElevatorExitMazeTarget"}}}},
        {.key = "NatureZonePillarsMaze", .completed = &HintManager::natureZonePillarsMazeCompleted, .hint = {.pictures = "natureZonePillars", .fontSize = 19, .russianFontSize = 16}},
        {.key = "NatureZonePlantMaze", .completed = &HintManager::natureZonePlantMazeCompleted, .hint = {.pictures = "natureZonePlant", .fontSize = 27}, .flight = {.targets = {{"natureZonePlantMazeTarget"}}}},
        {.key = "NatureZoneActivatorMaze", .completed = &HintManager::natureZoneActivatorMazeCompleted, .kept = Kept::Nothing, .hint = {.pictures = "natureZoneActivator", .fontSize = 27}},
        {.key = "WinterZoneTiming1Maze", .completed = &HintManager::winterZoneTiming1MazeCompleted, .flight = {.targets = {{"winterZoneTiming1MazeTarget"}}}},
        {.key = "WinterZoneTiming2Maze", .completed = &HintManager::winterZoneTiming2MazeCompleted, .flight = {.targets = {{"winterZoneTiming2MazeTarget"}}}},
        {.key = "WinterZoneSwitchesMaze", .kept = Kept::Nothing, .hint = {.pictures = "winterZoneSwitches", .fontSize = 22}},
        {.key = "WinterZoneIceMaze", .completed = &HintManager::winterZoneIceMazeCompleted, .hint = {.pictures = "winterZoneIce", .fontSize = 22}, .flight = {.targets = {{"winterZoneIceMazeTarget"}}, .alsoSolves = {"WinterZoneTiming1Maze", "WinterZoneTiming2Maze"}}},
        {.key = "SeasonMachineMaze", .hint = {.pictures = "seasonMachine", .fontSize = 15}},
        {.key = "NatureSeason1Maze", .completed = &HintManager::natureSeason1MazeCompleted, .hint = {.pictures = "natureSeason1", .fontSize = 24}, .flight = {.targets = {{"natureSeason1MazeTarget"}}}},
        {.key = "NatureSeason2Maze", .completed = &HintManager::natureSeason2MazeCompleted, .hint = {.pictures = "natureSeason2", .fontSize = 22}, .flight = {.targets = {{"natureSeason2MazeTarget"}}}},
        {.key = "WinterSeason1Maze", .completed = &HintManager::winterSeason1MazeCompleted, .hint = {.pictures = "winterSeason1", .fontSize = 22}, .flight = {.targets = {{"winterSeason1MazeTarget"}}}},
        {.key = "WinterSeason2Maze", .completed = &HintManager::winterSeason2MazeCompleted, .hint = {.pictures = "winterSeason2", .fontSize = 24}, .flight = {.targets = {{"winterSeason2MazeTarget"}}}},
    };
    return puzzles;
}

const Puzzle* findPuzzle(std::string_view key) {
    const auto found = std::ranges::find(allPuzzles(), key, &Puzzle::key);
    return found == allPuzzles().end() ? nullptr : &*found;
}

}  // namespace quendral
