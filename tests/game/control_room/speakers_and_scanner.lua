-- Wrong answers start a series again, and leaving in the middle of one jams nothing.
local refusal = require "game.support.refusal"
local room = require "playthrough.support.control_room"
local start = require "game.control_room.support.start"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

start.in_cabin()
go("T_ControlRoomScanner")
refusal.out_of_reach("T_ControlRoomScannerMachine", "its collider is off", "the scanner's door is shut")
back_to("T_DungeonElevator5")

go("T_ControlRoomSoundMaze")
wait(1)
assert(get("MusicBox.musicBox.volume") < 0.5, "the music steps back for the speakers")
room.press("SoundMazeLeftButton")
assert(get("leftTrueFalseAnim.Animator.state") == "Idle", "nothing is judged before the play button")
local function looks()
  local drawn = {}
  for number = 1, 3 do
    local stand = seen("Speaker" .. number)
    drawn[number] = ("%d pixels, %d by %d"):format(stand.pixels, stand.width, stand.height)
  end
  return drawn
end
local still = looks()
room.press_play()
for number, drawn in ipairs(looks()) do
  assert(drawn == still[number], "speaker " .. number .. " moves as it sounds: " .. drawn .. ", still " .. still[number])
end
assert(room.speaker_heard() == get("SoundMaze.correctSpeaker"), "the chosen speaker is heard from its side")
room.answer_speaker()
assert(get("SoundMaze.progress") == 1)
tap(room.speaker_buttons[get("SoundMaze.correctSpeaker") % 3 + 1])
wait(1.3)
tap(room.speaker_buttons[get("SoundMaze.correctSpeaker")])
assert(get("SoundMaze.progress") == 0 and not get("SoundMaze.playing"), "a wrong answer ends the series")

tap("SoundMazePlayButton")
back_to("T_DungeonElevator5")
assert(not get("soundMazePlayButtonAnim.Animator.values").activate, "a button left in mid-press comes free")
wait(1.5)
assert(get("MusicBox.musicBox.volume") == 1, "the music comes back when the player leaves the speakers")
go("T_ControlRoomSoundMaze")
room.solve_speakers()
back_to("T_DungeonElevator5")

go("T_ControlRoomScanner", "T_ControlRoomScannerMachine")
local colour = room.wait_for_smoke()
assert(get("controlRoomFirstScannerDoorAnim.Animator.state") == "ControlRoomScannerDoorClose")
tap(room.warning_buttons[colour])
wait(0.4)
tap(room.warning_buttons[colour])
assert(get("ScannerMachineMaze.progress") == 1, "one puff counts once")
tap(room.warning_buttons[room.wait_for_smoke() == "red" and "green" or "red"])
assert(get("ScannerMachineMaze.progress") == 0)
refusal.out_of_reach("T_ControlRoomMazePart", "its collider is off", "the second door is shut")

collisions()
back_to("T_ControlRoomScanner")
go("T_ControlRoomScannerMachine")
assert(#collisions() == 0, "the shut door lets the player out and in again")
wait(3)
room.solve_scanner()
wait(3)
assert(get("ScannerMachineMaze.completed") and not get("ScannerSmoke.active"))
