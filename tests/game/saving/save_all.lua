-- Which pending values a save stores.
local resume = require "game.support.resume"

local function save_with(fields)
  for field, value in pairs(fields) do set("SaveManager." .. field, value) end
  call("SaveManager.SaveAll", false)
end

-- A flag waits for its own area's gate, and is never stored as false.
resume("StartSave")
save_with { rightrockDoorOpened = true, redZipActivated = true, winterZoneTiming1Completed = true }
assert(stored("WinterZoneTiming1MazeCompleted") and not stored("RightRockDoorOpened"))
assert(get("saveIconAnim.Animator.state") ~= "SaveAnim")
save_with { saveStartOrCrossroadObjects = true }
assert(stored("RightRockDoorOpened") and not stored("RedZipActivated"))
save_with { rightrockDoorOpened = false }
assert(stored("RightRockDoorOpened"))

-- An unmoved laser keeps its stored pose.
store("AfterBridgeLaserPosition", { 1, 2, 3 })
store("AfterBridgeLaserRotation", { 0, 40, 0 })
save_with { saveAfterBridgeOrInCaveObjects = true }
assert(stored("RedZipActivated"))
assert(stored("AfterBridgeLaserPosition")[3] == 3 and stored("AfterBridgeLaserRotation")[2] == 40)
save_with { afterBridgeLaserPosition = { 4, 5, 6 } }
assert(stored("AfterBridgeLaserPosition")[3] == 6 and stored("AfterBridgeLaserRotation")[2] == 40)

save_with { saveNatureZoneObjects = true, pillar1Pos = 4, pillar2Pos = 5 }
assert(stored("NatureZonePillar1Pos") == 4 and stored("NatureZonePillar2Pos") == 0)

-- The dungeon's lights go under the gate of the laser, which is not in that scene.
store("ShouldSensorActivate3", true)
load_scene("FirstDungeon")
save_with {
  saveAfterBridgeOrInCaveObjects = true, elevatorElectroBallLightsActivated = true,
  musicMazeElectroBallLightsActivated = false, afterBridgeLaserPosition = { 7, 8, 9 },
  saveDungeonObjects = true, nurseryArrowUsed = true,
}
assert(stored("ElevatorElectroBallLightsActivated") and stored("MusicMazeElectroBallLightsActivated") == false)
assert(stored("AfterBridgeLaserPosition")[3] == 6 and stored("ShouldSensorActivate3"))
assert(stored("NurseryArrowUsed") and not get("SaveManager.nurseryArrowUsed"))
assert(stored("mountainCaveSaveActivated") == false and stored("endGameSaveActivated"))
