-- The control room's puzzles, by touch.
local hues = require "playthrough.support.hues"
local walking = require "playthrough.support.walking"

local room = {}

room.speaker_buttons = { "SoundMazeMidButton", "SoundMazeLeftButton", "SoundMazeRightButton" }
room.warning_buttons = { red = "RedWarningButton", yellow = "YellowWarningButton", green = "GreenWarningButton" }

-- What the console's own buttons sound like: the loudest level heard in each band. A speaker's cue in such a band
-- stands well above it; a faint sound of the room that began during a press does not close its band to the speakers.
local console_sounds = {}
-- How loud a press of the console sounds; a speaker's cue is louder, and a sound far below it is the room's.
local press_level
-- The number of the speaker heard last, once it has been heard.
local sounding

-- Presses a button of the console and takes for its own each sound that begins over the next half second.
function room.press(button)
  heard()
  tap(button)
  for _ = 1, 2 do
    for _, sound in ipairs(heard()) do
      if sound.new then
        console_sounds[sound.band] = math.max(console_sounds[sound.band] or sound.level, sound.level)
        press_level = math.max(press_level or sound.level, sound.level)
      end
    end
    wait(0.25)
  end
end

-- The number of the speaker that stands on the side from which the loudest sound comes that begins within two
-- seconds and is no sound of the console's; nil if there is none. A faint sound of the room that shows again
-- once the console falls quiet is no cue.
local function next_speaker()
  local sound
  local function begun()
    for _, each in ipairs(heard()) do
      local loud = not press_level or each.level > press_level - 10
      local console = console_sounds[each.band]
      if each.new and loud and not (console and each.level < console + 6) then
        sound = each
        return true
      end
    end
    return false
  end
  if not pcall(wait_until, begun, 2) then return nil end
  wait(0.4) -- hears the cue out
  local stands = {}
  for number = 1, 3 do
    local stand = assert(seen("Speaker" .. number), "speaker " .. number .. " is out of sight")
    stands[number] = { number = number, x = stand.x }
  end
  table.sort(stands, function(a, b) return a.x < b.x end)
  return stands[sound.side < -1 / 3 and 1 or sound.side > 1 / 3 and 3 or 2].number
end

-- At the console: listens to the room, starts a series and hears the first speaker, which is louder than the press
-- of a button the first time, before the console's sounds are known.
function room.press_play()
  heard()
  tap("SoundMazePlayButton")
  sounding = next_speaker()
end

-- The number of the speaker that sounded last.
function room.speaker_heard()
  if not sounding then error("no speaker is heard", 2) end
  return sounding
end

-- At the console, once a speaker has sounded: answers, lets the verdict's sound go by and hears the next speaker.
function room.answer_speaker()
  room.press(room.speaker_buttons[room.speaker_heard()])
  sounding = next_speaker()
end

function room.solve_speakers()
  room.press_play()
  for _ = 1, 5 do room.answer_speaker() end
end

-- The warning whose button is drawn nearest in hue to the puff of smoke.
local function colour_of_smoke()
  local smoke = assert(seen("ScannerSmoke"), "no smoke is in sight")
  local drawn = {}
  for word, button in pairs(room.warning_buttons) do
    drawn[word] = assert(seen(button), button .. " is out of sight").color
  end
  return hues.nearest(smoke.color, drawn)
end

function room.wait_for_smoke()
  wait_until(function() return get("ScannerMachineMaze.playing") and not get("ScannerMachineMaze.changeColor") end, 6)
  wait(0.8)
  return colour_of_smoke()
end

-- Each answer is judged by the lamp above the buttons, which flashes green or red.
function room.solve_scanner()
  for _ = 1, 4 do
    local colour = room.wait_for_smoke()
    tap(room.warning_buttons[colour])
    wait(0.2)
    local lamp = hues.of(assert(seen("ScannerLight"), "the scanner's lamp is out of sight").color)
    if lamp[2] < lamp[1] then error("the smoke looked " .. colour .. ", but the scanner refused that") end
  end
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
