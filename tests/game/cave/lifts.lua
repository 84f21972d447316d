-- Rides that are halted or interfered with, and the back control on every lift.
local cave = require "game.cave.support.cave"
local lifts = require "playthrough.support.lifts"
local refusal = require "game.support.refusal"
local walking = require "playthrough.support.walking"

local function height() return get("RotateCam.cam.position.y") end

-- A halted lift stays where it is, cannot be left, and goes on the same way.
cave.start_at("bigLiftTop")
tap("ElevatorButtonMBE")
refusal.out_of_reach("T_MountainCaveBigLeftElevator", "its collider is off", "a starting lift can be left")
wait(0.6)
tap("ElevatorButtonMBE")
wait(0.5)
local halted = height()
wait(1)
assert(height() == halted and halted > 8 and halted < 33)
refusal.out_of_reach("T_MountainCaveBigLeftElevator", "its collider is off", "a halted lift can be left")
assert(not get("backON.active"))
lifts.ride("ElevatorButtonMBE")
walking.expect_at("T_MountainCaveBigElevator")
assert(math.abs(height() - 5.5) < 0.5 and get("RotateCam.backShouldWork"))

-- From either lift that goes on, the big lift's deck standing level beside leads back onto it, as the marker does.
for _, side in ipairs({ "Right", "Left" }) do
  cave.start_at("bigLiftTop")
  refusal.out_of_reach("T_MountainCaveBigElevatorDeck", "its collider is off", "the deck underfoot takes taps")
  tap("T_MountainCaveBig" .. side .. "Elevator")
  settle()
  walking.expect_at("T_MountainCaveBig" .. side .. "Elevator")
  tap("T_MountainCaveBigElevatorDeck")
  settle()
  walking.expect_at("T_MountainCaveBigElevatorUp")
  assert(get("T_MountainCaveBig" .. side .. "Elevator.active"), "the way back onto the " .. side .. " lift is gone")
  lifts.ride("ElevatorButtonMBE")
  walking.expect_at("T_MountainCaveBigElevator")
end

-- The button does nothing until a walk back onto its lift has ended.
cave.start_at("First")
back()
wait_until(function() return pcall(tap, "ElevatorButtonMBRE") end, 5)
assert(get("RotateCam.onTheWay"), "the press came too late to show anything")
settle()
walking.expect_at("T_MountainCaveBigRightElevatorUp")
lifts.travel("ElevatorButtonMBRE", "back")
walking.expect_at("T_MountainCaveBigElevatorUp")

-- The gap before the switch lift can be crossed only while the plate is in it.
local function wait_for_plate(there)
  wait_until(function() return get("movingLift.localPosition.z") > 10 end, 12)
  if there then wait_until(function() return get("movingLift.localPosition.z") < -4 end, 12) end
end

cave.start_at("Second")
collisions()
wait_for_plate(false)
refusal.out_of_reach("T_MountainCaveSwitchElevator", "its collider is off", "the plate can be boarded while it is away")
wait_for_plate(true)
lifts.travel("T_MountainCaveSwitchElevator", "ElevatorButtonMBSE", "T_MountainCaveSecondSwitchElevator", "back",
  "ElevatorButtonMBSE")
wait_for_plate(false)
lifts.travel("back")
walking.expect_at("T_MountainCaveSwitchElevator")
wait_for_plate(true)
lifts.travel("back", "back", "ElevatorButtonMBTTE", "back", "ElevatorButtonMBTE", "back", "ElevatorButtonMBLE", "back",
  "ElevatorButtonMBE", "back")
walking.expect_at("T_MountainCaveFork")
walking.expect_clear_ways()
