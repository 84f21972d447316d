-- The way through the cave, by touch.
local land = require "playthrough.support.after_bridge"
local walking = require "playthrough.support.walking"

local cave = {}

-- From the crossroad to the cave's start.
function cave.enter()
  walking.go("T_ToTheBridge")
  land.cross()
  walking.go("T_AfterBridge2", "T_AfterBridgeEndWays", "T_CaveDoors", "T_CaveEnter", "T_MountainCaveStart")
end

-- From there to the fork beyond it.
function cave.pass_final_door()
  walking.go("T_MountainCaveFork", "T_MountainCaveSecondPart", "T_MountainCaveThirdPart", "T_MountainCaveFourthPart")
  tap("T_FinalDoorOpen")
  wait_until(function() return get("RotateCam.finalDoorOpened") end, 10)
  walking.go("T_GameEndPartFork")
end

return cave
