-- From the crossroad down the lift and up again, for the pickaxe that the cave lacks before the dungeon has been
-- played. The electro ball is left in the cabin, to make room.
local cabin = require "playthrough.support.cabin"
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local options = require "playthrough.support.options"
local walking = require "playthrough.support.walking"

return function()
  if options.quick then return end -- the drone fetches both

  lifts.travel("T_ToTheBridge", "T_ToBridgeEdge", "T_DungeonDescent", "ElevatorButtonDDE", "T_DungeonPickaxe")
  items.take("DungeonPickaxe(DungeonDescent)")
  lifts.travel("back", "T_DungeonEnterFork", "T_DungeonDescentElevatorEnter", "T_DungeonElevator")
  cabin.power("electroBallMusic")
  walking.back_to("T_DungeonDescentElevatorUp")
  lifts.ride("ElevatorButtonDDE")
  walking.back_to("T_ToTheCrossroad")
end
