-- The final door needs both diamonds and the third minigame, in either order, and then works for good.
local cave = require "game.cave.support.cave"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local walking = require "playthrough.support.walking"

local function powered() return get("SaveManager.lastScreenActivated") and get("T_FinalDoorOpen.active") end
local function door() return get("finalPartDoor.Animator.state") end

local function open()
  tap("T_FinalDoorOpen")
  wait_until(function() return door() == "Open" end, 5)
  assert(get("RotateCam.finalDoorOpened"))
end

local function expect_shut()
  wait_until(function() return door() == "Shut" end, 8)
  assert(not get("RotateCam.finalDoorOpened"))
end

-- The blue gem of the door's leaf is no place for the blue diamond: the selected slot says so, long enough to see,
-- and a walk with the diamond in hand says nothing.
cave.start_at("door", { "blueDiemond" })
choose("blueDiemond")
local ring = "inventoryPickedItemGlow" .. get("RotateCam.selectedCell") .. ".Animator.state"
touch("began", 300, 330)
touch("ended", 300, 330)
wait(0.1)
assert(get(ring) == "Refused", "the door took the diamond without a word")
wait(0.6)
assert(get(ring) == "Refused", "the refusal is too brief to see")
settle()
tap("T_MountainCaveController")
assert(get(ring) ~= "Refused", "a walk is taken for a refusal")

cave.start_at("controllers", { "redDiamond", ThirdMinigameCompleted = true })
items.use("redDiamond", "RP_ControllerRight")
assert(not powered(), "one diamond is enough")

cave.start_at("controllers", { "redDiamond", "blueDiemond" })
items.use("redDiamond", "RP_ControllerRight")
items.use("blueDiemond", "RP_ControllerLeft")
assert(not powered(), "the minigame is not needed")
cave.save_and_return_to("Third")
hints.quick_solution()
assert(powered())

-- Its buttons come back after a load, although the diamonds have left.
cave.save_and_return_to("controllers")
items.take("RedDiamond(MountainCaveRightController)")
items.take("BlueDiamond(MountainCaveLeftController)")
cave.save_and_return_to("door")
open()
tap("T_FinalDoorClose")
expect_shut()

-- It shuts behind a player who walks away, whether it was open or still opening, and can be opened again.
for _, begin in ipairs { open, function() tap("T_FinalDoorOpen") end } do
  begin()
  walking.back_to("T_MountainCaveThirdPart")
  wait(0.1)
  expect_shut()
  walking.go("T_MountainCaveFourthPart")
end
open()
walking.go("T_GameEndPartFork")
assert(get("RotateCam.raycastCheckOptimization") == "GameEndPart")
