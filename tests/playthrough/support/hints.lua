-- Asking the hint drone, by touch.
local options = require "playthrough.support.options"

-- The hints read, by puzzle, each with its text and where it was first read, and the puzzles that the drone has solved; the places at which the
-- drone has been asked since a puzzle was last solved. `turned` is set once the drone has been seen to block the
-- diamond machine.
local hints = { read = {}, solved = {}, asked = {}, turned = false }

local function wait_for_free_screen()
  wait_until(function() return get("RotateCam.screenIsFree") end, 10)
end

function hints.wait_for_screens()
  wait(0.1)
  wait_until(function() return get("hintyScreensAnim.Animator.time") > 1.2 end, 3)
end

function hints.open()
  wait_for_free_screen()
  tap("HintButton")
  assert(get("RotateCam.screenBlock") == "HintMenu", "the hint overlay did not open")
  hints.wait_for_screens()
end

function hints.close()
  tap("HintButton")
  wait_for_free_screen()
end

local function shows(name)
  for _, shown in ipairs(tappable()) do
    if shown == name then return true end
  end
  return false
end

-- With the drone open: whether its hint screen shows the blue "?" of a hint, not the grey of no help, with its button
-- to touch. A refusal takes the button away.
local function hint_on_offer()
  local screen = seen("hintScreenHint")
  if not (screen and shows("HintSolution")) then return false end
  local red, green, blue = table.unpack(screen.color)
  return blue > 0.45 * (red + green + blue)
end

-- With the drone open: reads the hint that it offers, puts the drone away again and returns the text. `picture` is a
-- file for a shot.
local function read_open_hint(picture)
  local puzzle = get("HintManager.currentMaze")
  tap("HintSolution")
  assert(get("HintManager.hintyDisassembled"), "the drone has no hint here")
  hints.wait_for_screens()
  local text = get("hintText.text")
  if picture then shot(picture) end
  tap("HintSolutionExit")
  hints.wait_for_screens()
  hints.close()
  hints.read[puzzle] = hints.read[puzzle] or { text = text, at = get("RotateCam.lastCollider") }
  return text
end

-- Reads the hint that the drone offers here.
function hints.read_hint(picture)
  hints.open()
  return read_open_hint(picture)
end

-- With the option `hints`, asks the drone at each place where it has not been asked since a puzzle was last solved,
-- and reads the hint that it offers there: it may show a refusal instead, or nothing at all where there is no puzzle.
-- It does not come while something else goes on, nor once it has turned against the player at the diamond machine.
function hints.read_if_new()
  if not options.hints or hints.turned or get("RotateCam.rate") then return end
  local here = get("RotateCam.lastCollider")
  if hints.asked[here] or not shows("HintButton") then return end
  hints.asked[here] = true
  wait_for_free_screen()
  tap("HintButton")
  if get("RotateCam.screenBlock") ~= "HintMenu" then return end
  hints.wait_for_screens()
  if hint_on_offer() then return read_open_hint() end
  hints.close()
end

-- Has the drone solve the puzzle that it offers here, and waits until it is back.
function hints.quick_solution()
  hints.open()
  local puzzle = get("HintManager.currentMaze")
  assert(puzzle ~= "null", "there is no puzzle here to solve")
  tap("QuickSolution")
  assert(get("HintManager.hintyActivated"), "the drone did not set out to solve " .. puzzle)
  wait_until(function() return not get("HintManager.hintyActivated") end, 30)
  wait_for_free_screen()
  settle()
  hints.solved[puzzle] = true
end

function hints.solve(by_hand)
  local at = get("RotateCam.lastCollider")
  hints.read_if_new()
  if options.quick then hints.quick_solution() else by_hand() end
  -- Where a puzzle has been solved, the next may be on offer.
  hints.asked[at], hints.asked[get("RotateCam.lastCollider")] = nil, nil
end

return hints
