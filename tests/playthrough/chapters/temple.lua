-- From the crossroad and back to it: the laboratory and the temple each give an activator for the bridge's sockets,
-- and the laser on the temple's roof is turned to the land beyond the bridge.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local land = require "playthrough.support.after_bridge"
local notes = require "playthrough.support.notes"
local options = require "playthrough.support.options"
local temple = require "playthrough.support.temple"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function laboratory()
  go("T_ToTheLabEnterMaze")
  hints.solve(function() temple.enter_lab_code { 3, 1, 2, 4 } end)
  back_to("T_ToTheCrossroad")
  go("T_ToTheLabEnter", "T_ToTheLab")
  items.take("Activator(LabEnter)")
  back_to("T_ToTheCrossroad")
end

local function laser_by_hand()
  go("T_ToTempleLaser")
  back_to("T_ToTheTempleRoof")
  go("T_ToTempleLaserMaze")
  temple.enter_laser_code { 278, 276, 275, 278, 277, 279 }
end

local function roof()
  go("T_ToTheTempleElevator")
  temple.ride_up(1)
  go("T_ToTemplePicture")
  back_to("TempleSecondFloor")
  go("T_ToTheTempleElevator1")
  temple.ride_up(2)
  temple.count(3, 2)
  wait(2)
  go("T_ToTheTempleRoof")
  hints.solve(laser_by_hand)
  wait_until(function() return get("LaserRay.shouldActivateSensor") end, 6)

  back_to("TempleThirdFloor")
  temple.ride_down(2)
  back_to("TempleSecondFloor")
  temple.ride_down(1)
end

-- The laser solves this puzzle too, so its hint is only to be had beforehand.
local function visit_the_green_generator()
  go("T_ToTheBridge")
  land.cross()
  go("T_GreenPower")
  back_to("T_ToTheCrossroad")
end

return function()
  if options.hints then visit_the_green_generator() end
  laboratory()

  go("T_ToTheTemple", "T_InTheTemple", "T_ToTheTempleTable2")
  notes.read_note("Note_TempleNote")
  items.take("ActivatorInTemple(TempleTable)")
  back_to("T_InTheTemple")
  roof()
  back_to("T_ToTheCrossroad")

  go("T_ToThePlatformActivator")
  items.use("activator", "RP_ActivatorToBridgeUp")
  items.use("activatorInTemple", "RP_ActivatorToBridgeDown")
  back_to("T_ToTheCrossroad")
end
