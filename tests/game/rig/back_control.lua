-- The back control takes no press in the frame after a ride has begun: the lift would leave without the player.
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

resume("PortalsExitElevator")
walking.go("T_PortalsExitElevator")
tap("PEXButton")
assert(not pcall(back), "the back control is still there")
settle()
walking.expect_at("T_PortalsExitElevator2")
assert(get("RotateCam.cam.position.y") > -400, "the player was left behind")
