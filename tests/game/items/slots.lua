-- Selecting a slot, and what becomes of a selection.
local resume = require "game.support.resume"

-- The slot that is selected after a press, and whether the press was heard choosing one.
local function press(cell)
  tap(("Inventory%dButton"):format(cell))
  local chosen = get("PortalTransitionSound.itemSelect")
  local sounded = false
  for _, sound in ipairs(heard()) do sounded = sounded or sound.clip == chosen end
  wait(0.1)
  return get("RotateCam.selectedCell"), sounded
end

resume("StartSave", { "redDiamond", [3] = "activator", [4] = "saveCardTemple" })
assert(get("RotateCam.whichCell") == 2)
for _, case in ipairs {
  { 2, 0, false, "an empty slot was selected" },
  { 4, 4, true, "choosing a slot is heard" },
  { 1, 4, false, "a second slot took the selection" },
} do
  local selected, sounded = press(case[1])
  assert(selected == case[2] and sounded == case[3], case[4])
end
set("RotateCam.animEnded", false)
assert(press(4) == 0, "a flight kept the slot selected")
assert(press(4) == 0, "a slot was selected during a flight")
set("RotateCam.animEnded", true)

-- A selection does not outlast the scene, where it would block every slot.
assert(press(3) == 3)
load_scene("Base")
settle()
assert(get("RotateCam.selectedCell") == 0 and not get("Inventory3Button.isButton3Pushed"))
assert(press(1) == 1 and press(1) == 0 and press(3) == 3)

-- The last scene has one large slot at the foot of the screen.
resume("Explosion", {}, "EndScene")
wait_until(function() return scene() == "EndScene" end, 10)
wait(0.1)
assert(get("Inventory1Button.localScale.x") == 1.7 and get("Inventory1Button.localPosition.y") == 181.7)
assert(get("Inventory1Button.activeInHierarchy") and not get("Inventory3Button.active"))
