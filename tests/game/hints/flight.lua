-- The flight of a quick solution, in the meadow.
local drone = require "game.support.drone"
local hints = require "playthrough.support.hints"

drone.start()

hints.open()
tap("QuickSolution")
wait(0.1)
call("HintManager.QuickSolution")
tap("HintButton")
assert(drone.overlay_open(), "the overlay closed under the flying drone")
assert(get("HintManager.diamondReplaceMazeCompleted") and not get("SaveManager.door1Opened"))
wait_until(function() return not get("HintManager.hintyActivated") end, 6)
local at, target = get("HintOptionsAnim.position"), get("hintyDiamondReplaceMazeTarget.position")
assert(math.abs(at[3] - target[3]) < 2, "the drone never reached the puzzle")
wait_until(function() return get("RotateCam.screenIsFree") end, 5)
assert(get("HintManager.currentMaze") == "null" and get("SaveManager.door1Opened"))
assert(table.concat(get("HintManager.unlockedMazes"), " ") == "DiamondReplaceMaze")

-- It comes back whole.
hints.open()
wait(3)
assert(math.abs(get("HintOptionsAnim.localScale.x") - 1) < 0.05)
tap("HintSolution")
hints.close()
