-- By hand and by the drone, the control room leads on without a walk through a wall, and a save keeps what is solved.
local chapter = require "playthrough.chapters.control_room"
local options = require "playthrough.support.options"
local saving = require "playthrough.support.saving"
local start = require "game.control_room.support.start"
local walking = require "playthrough.support.walking"

local save_here = saving.save_here

local function expect_all_solved()
  for _, flag in ipairs { "SoundMaze.completed", "ScannerMachineMaze.completed", "RotateCam.controlRoomSymbolMazeCompleted",
                          "RotateCam.controlRoomElectroBallMazeCompleted", "HintManager.panningMazeCompleted",
                          "HintManager.scanMachineMazeCompleted", "HintManager.symbolsMazeCompleted",
                          "HintManager.symbolsRiddleMazeCompleted" } do
    assert(get(flag), flag)
  end
  for screen = 1, 12 do
    local chosen = screen == 2 or screen == 6 or screen == 9 or screen == 12
    assert(get(("RotateCam.controlRoomLeftRenderers.%d.material"):format(screen)) == (chosen and "greenScreenWithADot" or "redScreen"))
  end
  for screen, colour in ipairs { "blue", "green", "red", "blue" } do
    assert(get(("ControlRoomElectroBallMaze.screenRenderers.%d.material"):format(screen)) == "riddle_" .. colour)
  end
end

-- The rest of the chapter then passes every door as the restore has left it.
function saving.save_here(place)
  expect_all_solved()
  save_here(place)
  walking.expect_clear_ways()
  saving.relaunch()
  walking.expect_at("T_ControlRoomSave")
  expect_all_solved()
end

for _, quick in ipairs { false, true } do
  options.quick = quick
  start.in_cabin()
  collisions()
  chapter()
  assert(scene() == "Portals")
  walking.expect_clear_ways()
end
