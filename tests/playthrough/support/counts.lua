-- The puzzles that the scripts take one by one, by their keys. tests/world/puzzles_test.cpp holds each list against
-- the table of puzzles, so a new row fails there until it is listed here; listed, it fails the playthrough's runs with
-- the options `quick` and `hints` until a chapter reaches it.
local counts = {
  -- Rows whose drone flies to a target.
  quick_solutions = {
    "DiamondReplaceMaze", "CrossroadLabMaze", "TempleRoofMaze", "FirstHouseLightsMaze", "AfterBridgeGreenMaze",
    "AfterBridgeLasersMaze", "RedDiamondMaze", "FirstMinigameMaze", "SecondMinigameMaze", "ThirdMinigameMaze",
    "DungeonElevatorMaze", "NurseryLadderMaze", "NurseryLightsMaze", "NurseryTreeMaze", "GreenDiamondMaze",
    "PanningMaze", "ScanMachineMaze", "SymbolsMaze", "SymbolsRiddleMaze", "PortalsEndPartMaze",
    "PortalsElevatorExitMaze", "NatureZonePlantMaze", "WinterZoneTiming1Maze", "WinterZoneTiming2Maze",
    "WinterZoneIceMaze", "NatureSeason1Maze", "NatureSeason2Maze", "WinterSeason1Maze", "WinterSeason2Maze",
  },
  -- Rows with pictures, each with its text in world/texts/.
  hints = {
    "DiamondReplaceMaze", "CrossroadLabMaze", "ActivatorBridgeMaze", "TempleElevatorMaze", "TempleRoofMaze",
    "FirstHouseLightsMaze", "AfterBridgeGreenMaze", "AfterBridgeLasersMaze", "AfterBridgeGeneratorMaze",
    "RedDiamondMaze", "MountainCaveDoorMaze", "MusicMaze", "DungeonElevatorMaze", "NurseryLadderMaze",
    "NurseryLightsMaze", "NurseryTreeMaze", "GreenDiamondMaze", "PanningMaze", "ScanMachineMaze", "SymbolsMaze",
    "SymbolsRiddleMaze", "PortalsStartMaze", "FirstFakeLadderMaze", "SecondFakeLadderMaze", "PortalsLastFloorMaze",
    "ThreePortalsMaze", "PortalsEndPartMaze", "PortalsElevatorExitMaze", "NatureZonePillarsMaze",
    "NatureZonePlantMaze", "NatureZoneActivatorMaze", "WinterZoneSwitchesMaze", "WinterZoneIceMaze",
    "SeasonMachineMaze", "NatureSeason1Maze", "NatureSeason2Maze", "WinterSeason1Maze", "WinterSeason2Maze",
  },
  -- Rows whose hint, once a later step is solved, tells what is left in a second text.
  rests = { "NatureZonePillarsMaze" },
}

-- What a set keyed by puzzle lacks of a list and has beyond it, as one line; nil where they agree.
function counts.differ(found, listed, what)
  local missing, extra, known = {}, {}, {}
  for _, key in ipairs(listed) do
    known[key] = true
    if found[key] == nil then missing[#missing + 1] = key end
  end
  for key in pairs(found) do
    if not known[key] then extra[#extra + 1] = key end
  end
  if #missing == 0 and #extra == 0 then return nil end
  table.sort(extra)
  return ("%s of %d are missing: %s; not listed: %s"):format(what, #listed,
    #missing > 0 and table.concat(missing, " ") or "none", #extra > 0 and table.concat(extra, " ") or "none")
end

return counts
