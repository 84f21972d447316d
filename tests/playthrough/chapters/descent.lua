-- From the crossroad with the electro ball, down the lift and three rides of the cabin to the nursery's floor.
local cabin = require "playthrough.support.cabin"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local notes = require "playthrough.support.notes"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

return function()
  lifts.travel("T_ToTheBridge", "T_ToBridgeEdge", "T_DungeonDescent", "ElevatorButtonDDE", "T_DungeonPickaxe")
  notes.read_note("Note_DungeonDescentNote")
  lifts.travel("back", "T_DungeonEnterFork", "T_DungeonDescentSave")
  saving.save_here("dungeonDescent")
  lifts.travel("back", "T_DungeonDescentElevatorEnter", "T_DungeonElevator")

  if not cabin.powered() then hints.solve(function() cabin.power("electroBallMusic") end) end
  hints.read_if_new() -- while the ball was held, the drone only forbade items
  cabin.ride()
  assert(scene() == "FirstDungeon")
  for floor = 2, 3 do
    items.take(("Dungeon%dElectroBall(Dungeon%d)"):format(floor, floor))
    cabin.power("electroBallDungeon" .. floor)
    cabin.ride()
  end
  walking.expect_at("T_DungeonElevator4")
end
