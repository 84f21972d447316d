-- A player without a plan. It draws on math.random, and leans towards what it has not tried yet.
local items = require "playthrough.support.items"
local saving = require "playthrough.support.saving"
local soundness = require "game.robustness.support.soundness"

local monkey = { journal = {}, visited = {} }

local tries = {}

local function chance(share) return math.random() < share end
local function any(list) return list[math.random(#list)] end
local function point() return math.random(0, 1079), math.random(0, 1919) end
local function whereabouts() return scene() .. " " .. get("RotateCam.lastCollider") end

local function weighted(list, weight_of)
  local total, chosen = 0, nil
  for _, entry in ipairs(list) do
    local weight = weight_of(entry)
    total = total + weight
    if math.random() * total < weight then chosen = entry end
  end
  return chosen
end

-- Runs a command and notes it. A target may well be out of reach by now; any other failure counts.
local function act(command, ...)
  if not running() then return end
  local words = { frames(), whereabouts() .. ":", command }
  for index = 1, select("#", ...) do words[#words + 1] = tostring((select(index, ...))) end
  monkey.journal[#monkey.journal + 1] = table.concat(words, " ")
  local done, reason = pcall(_G[command], ...)
  if not done and (command == "settle" or reason:find("fault in the game")) then error(reason, 0) end
end

local function held_items()
  local held = {}
  for _, id in ipairs(items.cells()) do
    if id ~= "null" then held[#held + 1] = id end
  end
  return held
end

local overlay_buttons = { HintButton = true, PauseButton = true, PhotoCameraButton = true }

local function is_control(name) return name:find("^Inventory%dButton") or overlay_buttons[name] end

local function appeal(name)
  local novelty = 1 / (1 + (tries[whereabouts() .. name] or 0))
  if is_control(name) then return 0.02 end
  if name == "BackButton" then return 0.4 * novelty end
  return (name:find("^RP_") or name:find("%)$") or name:find("^Save")) and 1 or novelty
end

local function target()
  local name = weighted(tappable(), appeal)
  if name then tries[whereabouts() .. name] = (tries[whereabouts() .. name] or 0) + 1 end
  return name
end

local function select_an_item()
  local held = held_items()
  if #held == 0 then return end
  local selected = get("RotateCam.selectedCell")
  if selected > 0 then act("tap", "Inventory" .. selected .. "Button") end
  act("choose", any(held))
end

local function tap_something()
  local name = target()
  if not name then return end
  if name:find("^RP_") then select_an_item() end
  act("tap", name)
end

local function scribble()
  act("touch", "began", point())
  for _ = 1, math.random(4) do act("touch", "moved", point()) end
  act("touch", "ended", point())
end

local function tap_anywhere()
  local x, y = point()
  act("touch", "began", x, y)
  act("touch", "ended", x, y)
end

local function ask_the_drone()
  if soundness.in_menu() or get("HintManager.currentMaze") == "null" then return end
  act("tap", "HintButton")
  act("wait", 1.5)
  act("tap", "QuickSolution")
end

local function start_again()
  monkey.journal[#monkey.journal + 1] = frames() .. " relaunch"
  if chance(0.2) then return launch() end
  saving.relaunch()
  wait(0.3)
end

local function overlay_is_open()
  return not get("RotateCam.screenIsFree") or get("GalleryViewMode.inGallery") or not get("NotesCollection.off")
end

local moves = {
  { 60, tap_something },
  { 5, function() act("back") end },
  { 5, tap_anywhere },
  { 2, scribble },
  { 5, function() act("drag", chance(0.6) and target() or nil, math.random(-500, 500), math.random(-500, 500), any { 0, 0, 1 }) end },
  { 3, function() act("hold", chance(0.6) and target() or nil, any { 0.1, 0.5, 2, 6 }) end },
  { 2, select_an_item },
  { 1, function() act("tap", any { "HintButton", "PauseButton", "PhotoCameraButton" }) end },
  { 5, ask_the_drone },
  { 0.3, start_again },
}

local function put_the_camera_away()
  if not get("RotateCam.inPictureMode") and not get("CameraButton.advCamUsed") then return end
  act("tap", get("RotateCam.inPictureMode") and "PictureModeExit" or "PhotoCameraButton")
  act("wait", 1)
end

local function close_overlays()
  if get("NotesManager.inNoteMode") then act("hold", nil, 0.05) end
  if not overlay_is_open() then return put_the_camera_away() end
  local name = weighted(tappable(), function(name)
    return (name:find("Exit") or name:find("Close") or is_control(name) and not name:find("^Inv")) and 1 or 0.05
  end)
  if name then act("tap", name) end
  act("wait", 1)
end

local function come_to_rest()
  act("settle")
  act("wait", 0.3)
  act("settle")
  if not running() then return end
  soundness.at_rest()
  monkey.visited[whereabouts()] = true
end

function monkey.move()
  if not running() then return start_again() end
  if chance(0.5) then close_overlays() end
  if not running() then return end
  weighted(moves, function(move) return move[1] end)[2]()
  if chance(0.35) then return come_to_rest() end
  act("wait", any { 0, 0, 0.05, 0.15, 0.3, 0.6, 1.2, 2.5 })
end

-- Fails unless some touch, sooner or later, takes the player elsewhere.
function monkey.get_away()
  come_to_rest()
  if not running() then return end
  local start = whereabouts()
  for attempt = 1, 300 do
    close_overlays()
    if not running() then return end
    if attempt % 4 == 1 then act("back") elseif attempt % 8 == 0 then ask_the_drone() else tap_something() end
    if attempt % 10 == 0 then act("hold", nil, 6) end
    act("wait", 0.5)
    come_to_rest()
    if not running() or whereabouts() ~= start then return end
  end
  error("nothing leads away; in reach are " .. table.concat(tappable(), ", "))
end

-- Each slot, and the drone with its hint.
function monkey.try_the_controls()
  for cell = 1, 5 do
    for _ = 1, 2 do act("tap", "Inventory" .. cell .. "Button") end
  end
  act("tap", "HintButton")
  act("wait", 1.5)
  act("tap", any { "HintSolution", "QuickSolution" })
  act("wait", 2)
end

function monkey.last_moves(count) return table.concat(monkey.journal, "\n", math.max(1, #monkey.journal - count + 1)) end

function monkey.play(frame_count)
  monkey.journal, tries = {}, {}
  local last = frames() + frame_count
  while frames() < last do
    for _ = 1, 30 do monkey.move() end
    monkey.get_away()
  end
end

return monkey
