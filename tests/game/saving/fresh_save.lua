-- What the first start stores, and that later starts leave it alone.
local function count_by_type()
  local counts = {}
  for _, key in ipairs(stored_keys()) do
    local kind = type(stored(key))
    counts[kind] = (counts[kind] or 0) + 1
  end
  return ("%d strings, %d numbers, %d flags"):format(counts.string, counts.number, counts.boolean)
end

launch()
wait_until(function() return stored("SaveLight") ~= nil end, 1)
assert(scene() == "Main Menu")
assert(count_by_type() == "29 strings, 37 numbers, 163 flags", count_by_type())
for key, value in pairs {
  PlayerPositionSave = "StartSave", SaveLight = "NoSaveLight", currentMaze = "DiamondReplaceMaze", Language = "English",
  FirstTime = true, FTHints = true, RateApp = false, ResearcherProgress = 0,
  ["1CellItem"] = "null", ItemPicked5 = false, blueDiemondCell = 0, blueDiamondPosition = "WrongRock",
  winterZoneCrystalPosition = "NatureZone", electroBallMusicPosition = "MusicMaze", winterTeleportCardUsed = false,
  RightRockDoorOpened = false, MusicMazeElectroBallLightsActivated = true, ShouldSensorActivate31 = false,
  NatureZonePillar1Pos = 2, NatureZonePillar2Pos = 0, NatureZonePillar3Pos = 1, NatureZonePillar4Pos = 3,
  afterBridgeSaveActivated = false, RedSoulNotePicked = false,
} do
  assert(stored(key) == value, key .. " is " .. tostring(stored(key)))
end
for _, key in ipairs { "yellowDiamondPicked", "firstStairPosition", "endGameSaveActivated", "ShouldSensorActivateLeft0", "lColor" } do
  assert(stored(key) == nil, key .. " has a start value")
end

-- The first run goes on to the meadow by itself, and two scenes add keys of their own.
wait_until(function() return scene() == "Base" end, 5)
wait(0.1)
assert(stored("ShouldSensorActivateLeft14") == false and stored("ShouldSensorActivateLeft15") == nil)

store("FirstTime", false)
store("RateApp", true)
store("Door1Opened", true)
store("lColor", "red")
load_scene("Portals")
assert(stored("rColor") == "null" and stored("arrowsDir") == "apart")
assert(stored("lColor") == "red" and stored("Door1Opened"), "a stored value was overwritten")
assert(stored("RateApp") == false)
