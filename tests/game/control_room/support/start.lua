-- Arranged starts in the control room.
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local start = {}

-- In the cabin, as after the fourth ride.
function start.in_cabin(keys)
  resume("ControlRoomSave", keys)
  set("RotateCam.lastCollider", "T_ControlRoomScanner")
  walking.back_to("T_DungeonElevator5")
end

-- In the great hall, past the scanner.
function start.in_hall(keys)
  keys = keys or {}
  keys.SoundMazeCompleted, keys.ScannerMachineMazeCompleted = true, true
  resume("ControlRoomSave", keys)
  walking.back_to("T_ControlRoomMazePart")
end

return start
