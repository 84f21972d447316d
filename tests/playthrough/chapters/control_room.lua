-- From the cabin through the control room's four puzzles to the last electro ball, and down with it to the portals.
local cabin = require "playthrough.support.cabin"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local notes = require "playthrough.support.notes"
local room = require "playthrough.support.control_room"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function solve_symbols()
  back_to("T_ControlRoomSymbolMaze")
  for _, machine in ipairs(room.machines) do room.set_machine(machine) end
  back_to("T_ControlRoomMazePart")
  go("T_ControlRoomSwitcher")
end

local function solve_riddle()
  room.solve_rows()
  back_to("T_ControlRoomDoor")
  go("T_ControlRoomRightMaze")
  room.solve_colours()
end

return function()
  go("T_ControlRoomSpeakers")
  back_to("T_DungeonElevator5")
  go("T_ControlRoomSoundMaze")
  hints.solve(room.solve_speakers)
  back_to("T_DungeonElevator5")

  go("T_ControlRoomScanner", "T_ControlRoomScannerMachine")
  hints.solve(room.solve_scanner)
  wait(1)

  go("T_ControlRoomMazePart", "T_ControlRoomSymbolMaze", "T_ControlRoomSymbolOne")
  hints.solve(solve_symbols)
  back_to("T_ControlRoomMazePart")

  go("T_ControlRoomDoor", "T_ControlRoomLeftMaze")
  hints.solve(solve_riddle)
  back_to("T_ControlRoomMazePart")

  -- A ball in the inventory is not saved, so it is fetched afterwards.
  go("T_ControlRoomSave")
  saving.save_here("controlRoom")
  back_to("T_ControlRoomMazePart")
  go("T_ControlRoomDoor", "T_ControlRoomCenter")
  notes.read_note("Note_ControlRoomHintNote")
  items.take("Dungeon5ElectroBall(ControlRoom)")
  back_to("T_DungeonElevator5")

  cabin.power("electroBallDungeon5")
  cabin.ride()
  saving.story_saved("PortalsStart")
end
