-- The turn to the diamond holder passes yaw 0 here, and must not stop at the mirror image of its goal.
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"

resume("ControlRoomSave")
saving.open_holder("controlRoom")
assert(math.abs(get("RotateCam.angle") - get("B_ControlRoomDiamonds.euler.y")) < 1)
