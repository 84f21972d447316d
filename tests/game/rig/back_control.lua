-- The back control takes no press in the frame after a ride has begun: the lift would leave without the player.
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

resume("PortalsExitElevator")
walking.go("T_PortalsExitElevator")
tap("PEXButton")
refusal.out_of_reach("BackButton", "inactive", "the back control is still there", function() back() end)
settle()
walking.expect_at("T_PortalsExitElevator2")
assert(get("RotateCam.cam.position.y") > -400, "the player was left behind")
