-- The hatch beside the crossroad's save machine falls shut from a short pull and swings open from a long one.
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local function pull(pixels)
  drag("CrossroadCenterDoor", 0, -pixels, 0.1)
  wait(1)
  return math.floor(get("RotateController.angle") + 0.5)
end

resume("CrossroadSave")
assert(pull(60) == 0)
walking.back_to("T_ToTheCrossroad")
assert(not get("CrossroadCenterDoor.Collider.enabled"))
walking.go("T_ToTheCrossroadCenter")
assert(pull(130) == 100 and not get("CrossroadCenterDoor.Collider.enabled"))
assert(not get("RotateCam.saveButtonPressed") and get("TAS_CrossroadSave.active"))
