-- A hint overlay that is open when the drone turns against the player still closes, and then stays shut.
local drone = require "game.support.drone"
local hints = require "playthrough.support.hints"
local start = require "game.end_part.support.start"
local walking = require "playthrough.support.walking"

start.in_end_room(start.diamonds_at("DiamondMachine", { "blue", "red", "green", "yellow" },
  { "purpleDiamond", LeftEndPuzzleCompleted = true, RightEndPuzzleCompleted = true }))
walking.go("T_DIAMONDMACHINE")
choose("purpleDiamond")
tap("RP_DiamondToDIAMONDMACHINE")
tap("HintButton")
assert(drone.overlay_open() and not get("ExplosionActivation.lastPhase"))
wait_until(function() return get("ExplosionActivation.lastPhase") end, 10)
wait(2)

hints.close()
assert(not drone.overlay_open() and get("ExplosionActivation.blocked"))
tap("HintButton")
assert(not drone.overlay_open() and not get("ExplosionActivation.blocked"))
