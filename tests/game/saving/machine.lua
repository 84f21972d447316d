-- The crossroad's machine saves; nothing else does.
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"

local function shows_saved() return get("crossroadSaveLightsScreens.Tick.active") end

local function open_the_door()
  set("SaveManager.door1Opened", true)
  set("SaveManager.saveStartOrCrossroadObjects", true)
end

resume("CrossroadSave")
assert(get("RotateCam.lastCollider") == "T_ToTheCrossroadCenter" and get("cam.position.z") == 60.54)
assert(not shows_saved())

-- Leaving during the scan refuses the save, and a new launch drops what was pending.
open_the_door()
tap("TAS_CrossroadSave")
set("RotateCam.lastCollider", "T_ToTheCrossroad")
wait_until(function() return get("crossroadScanSaveAnim.Animator.state") == "Refused" end, 3)
saving.relaunch()
assert(stored("SaveLight") == "NoSaveLight" and not stored("Door1Opened") and not get("SaveManager.door1Opened"))

store("PlayerPositionSave", "StartSave")
open_the_door()
saving.save_here("crossroad")
assert(stored("PlayerPositionSave") == "CrossroadSave" and stored("Door1Opened") and shows_saved())
assert(stored("crossroadSaveActivated") == false and stored("afterBridgeSaveActivated"))

saving.relaunch()
assert(get("RotateCam.lastCollider") == "T_ToTheCrossroadCenter" and shows_saved())
saving.save_here("crossroad")
