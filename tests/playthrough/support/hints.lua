-- Asking the hint drone, by touch.
local options = require "playthrough.support.options"

-- The puzzles whose hint has been read, and those that the drone has solved.
local hints = { read = {}, solved = {} }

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

-- Reads the current puzzle's hint, puts the drone away again and returns the text. `picture` is a file for a shot.
function hints.read_hint(picture)
  local puzzle = get("HintManager.currentMaze")
  hints.open()
  tap("HintSolution")
  assert(get("HintManager.hintyDisassembled"), "the drone has no hint for " .. puzzle)
  hints.wait_for_screens()
  local text = get("hintText.text")
  if picture then shot(picture) end
  tap("HintSolutionExit")
  hints.wait_for_screens()
  hints.close()
  hints.read[puzzle] = text
  return text
end

-- With the option `hints`, reads the hint on offer here unless it has been read before.
function hints.read_if_new()
  if not options.hints then return end
  local puzzle = get("HintManager.currentMaze")
  if puzzle == "null" or hints.read[puzzle] or get("RotateCam.rate") then return end
  if not get("RotateCam.hintSolutionCanBeUsed") then return end
  hints.open()
  local on_offer = get("hintSolutionButton.active") -- the drone may have a refusal to show instead
  hints.close()
  if on_offer then hints.read_hint() end
end

-- Has the drone solve the current puzzle, and waits until it is back.
function hints.quick_solution()
  local puzzle = get("HintManager.currentMaze")
  assert(puzzle ~= "null", "there is no puzzle here to solve")
  hints.open()
  tap("QuickSolution")
  wait_until(function() return not get("HintManager.hintyActivated") end, 30)
  assert(get("HintManager.currentMaze") == "null", "the drone did not solve " .. puzzle)
  wait_for_free_screen()
  settle()
  hints.solved[puzzle] = true
end

function hints.solve(by_hand)
  hints.read_if_new()
  if options.quick then hints.quick_solution() else by_hand() end
end

return hints
