-- The hint and pause overlays take turns at the screen and always give it back.
local drone = require "game.support.drone"
local hints = require "playthrough.support.hints"

drone.start()
for _, case in ipairs {
  { button = "HintButton", other = "PauseButton", owner = "HintMenu", holder = "hintScreensHolder" },
  { button = "PauseButton", other = "HintButton", owner = "PauseMenu", holder = "pauseScreensHolder" },
} do
  local function owns() return get("RotateCam.screenBlock") == case.owner and not get("RotateCam.screenIsFree") end
  tap(case.button)
  wait(1)
  assert(get(case.holder .. ".localScale.x") == 1, "it is not fully out after a second")
  wait(5)
  assert(owns() and drone.overlay_open() and get("CameraButton.camUsed") and get(case.holder .. ".active"))
  -- Its button shows how to close it; the other one, which does nothing now, fades.
  local function shows_close(button) return get(button .. ".Closes.active") and not get(button .. ".Opens.active") end
  local function faded(button) return get(button .. ".Opens.Image.color")[4] < 0.5 end
  assert(shows_close(case.button) and not shows_close(case.other) and faded(case.other))
  tap(case.other)
  assert(owns() and drone.overlay_open(), "the other button got through")
  local yaw = get("RotateCam.betterAngle")
  drag(nil, -300, 0)
  assert(get("RotateCam.betterAngle") == yaw, "a drag turned the view behind the overlay")

  tap(case.button)
  wait(0.1)
  assert(not shows_close(case.button) and not faded(case.button), "its own button waits while it closes")
  tap(case.other)
  assert(owns() and not drone.overlay_open(), "the other button got through while it closed")
  tap(case.button)
  assert(drone.overlay_open(), "it did not reopen while closing")
  wait(1)
  tap(case.button)
  wait(1)
  assert(get("RotateCam.screenIsFree") and not get("CameraButton.camUsed") and not get(case.holder .. ".active"))
  assert(not shows_close(case.button) and not faded(case.button) and not faded(case.other))
  assert(get("RotateCam.lastCollider") == "null", "a press reached the world")
  local yaw = get("RotateCam.betterAngle")
  drag(nil, -300, 0)
  wait(0.5)
  assert(get("RotateCam.betterAngle") ~= yaw, "a drag turns the view once the overlay is closed")
end

-- While a hint is read neither overlay reacts, and presses wait for the screens.
hints.open()
tap("HintSolution")
call("HintManager.HintSolutionExit")
wait(0.1)
call("HintManager.HintSolutionExit")
hints.wait_for_screens()
call("AnimationManager.HintButton")
call("AnimationManager.PauseButton")
assert(get("HintManager.hintyDisassembled") and drone.overlay_open() and get("RotateCam.canvas.layer") == 19)
drone.expect_screens("diamondReplaceMazeHint1", "diamondReplaceMazeHint2")
tap("HintSolutionExit")
assert(drone.overlay_open() and get("RotateCam.canvas.layer") == 5 and not get("RotateCam.inInspectItemsMode"))
drone.expect_screens("hintScreenEasySolutionMaterial", "hintScreenHintMaterial")
hints.close()

-- Opened during a walk that turns the view, it still faces the player.
tap("T_ToTheWrongRock")
tap("HintButton")
wait(6)
local yaw = get("HintOptionsAnim.localEuler.y")
assert(math.min(yaw, 360 - yaw) < 0.01, "the overlay stands askew by " .. yaw)
