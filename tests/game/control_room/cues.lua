-- Without its cue a puzzle cannot be solved by what is seen and heard: the playthrough's ways fail there.
local room = require "playthrough.support.control_room"
local start = require "game.control_room.support.start"
local walking = require "playthrough.support.walking"

local function fails_saying(reason, action)
  local ok, why = pcall(action)
  if ok or not why:find(reason) then error(("'%s' does not say '%s'"):format(tostring(why), reason), 2) end
end

-- The speakers' cue is heard, from the side of the speaker that plays it, until the speakers are silenced.
start.in_cabin()
walking.go("T_ControlRoomSoundMaze")
room.press_play()
assert(room.speaker_heard() == get("SoundMaze.correctSpeaker"), "the first cue is not heard from its speaker")
for number = 1, 3 do set(("Speaker%d.AudioSource.volume"):format(number), 0) end
room.answer_speaker()
assert(get("SoundMaze.progress") == 1, "the heard speaker was not the answer")
fails_saying("no speaker is heard", room.speaker_heard)

-- The smoke of the one colour puffs in the other.
start.in_cabin { SoundMazeCompleted = true }
local red, green = get("ScannerMachineMaze.redGradient"), get("ScannerMachineMaze.greenGradient")
set("ScannerMachineMaze.redGradient", green)
set("ScannerMachineMaze.greenGradient", red)
walking.go("T_ControlRoomScanner", "T_ControlRoomScannerMachine")
fails_saying("the scanner refused", room.solve_scanner)
