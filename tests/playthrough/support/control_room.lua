-- The control room's puzzles, by touch.
local walking = require "playthrough.support.walking"

local room = {}

room.speaker_buttons = { "SoundMazeMidButton", "SoundMazeLeftButton", "SoundMazeRightButton" }
room.warning_buttons = { red = "RedWarningButton", yellow = "YellowWarningButton", green = "GreenWarningButton" }

-- At the console, once a speaker has sounded; the next one has by the time it returns.
function room.answer_speaker()
  tap(room.speaker_buttons[get("SoundMaze.correctSpeaker")])
  wait(1.3)
end

function room.solve_speakers()
  tap("SoundMazePlayButton")
  wait(0.5)
  for _ = 1, 5 do room.answer_speaker() end
end

function room.wait_for_smoke()
  wait_until(function() return get("ScannerMachineMaze.playing") and not get("ScannerMachineMaze.changeColor") end, 6)
  wait(0.8)
  return get("ScannerMachineMaze.correctColor")
end

function room.solve_scanner()
  for _ = 1, 4 do tap(room.warning_buttons[room.wait_for_smoke()]) end
end

-- `lift` is the drag that brings a holder from its lowest place to the ring; `turns` are quarter turns of that ring.
room.machines = {
  { marker = "T_ControlRoomSymbolOne", name = "leftSymbolMaze", ring = "upper", lift = 650, turns = 2 },
  { marker = "T_ControlRoomSymbolTwo", name = "middleSymbolMaze", ring = "middle", lift = 300, turns = 1 },
  { marker = "T_ControlRoomSymbolThree", name = "middle2SymbolMaze", ring = "lower", lift = 0, turns = -1 },
  { marker = "T_ControlRoomSymbolFour", name = "rightSymbolMaze", ring = "upper", lift = 650, turns = 1 },
}

-- At a machine, whose right handle is then under this x.
local function slide_holder(pixels)
  local x, from = 800, pixels > 0 and 600 or 1250
  touch("began", x, from)
  for step = 1, 30 do touch("moved", x, from + pixels * step / 30) end
  touch("ended", x, from + pixels)
  wait(1)
end

-- From the view of all four machines, and back.
function room.set_machine(machine)
  walking.go(machine.marker)
  slide_holder(-650)
  if machine.lift > 0 then slide_holder(machine.lift) end
  drag(machine.ring .. "Grip", -240 * machine.turns, 0)
  wait(0.5)
  walking.back_to("T_ControlRoomSymbolMaze")
end

function room.solve_rows()
  for _, screen in ipairs { "FSecond", "SThird", "TThird", "FrThird" } do tap(screen) end
end

-- From purple, on which they all start.
function room.solve_colours()
  for _, screen in ipairs { { "FirstColor", 2 }, { "SecondColor", 1 }, { "ThirdColor", 3 }, { "FourthColor", 2 } } do
    for _ = 1, screen[2] do tap(screen[1]) end
  end
end

return room
