-- A tap on a receptacle, with its item selected, from a view farther than the one that takes the item, leads there by
-- the walks and sets the item in. The rocks' sockets are switched off until their close views; the others are too
-- small there for the runner's own tap, so the finger goes where their mounts show.
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local function tap_where_seen(name)
  local shown = seen(name)
  for turn = 1, 8 do
    if shown then break end
    drag(nil, (turn % 2 == 1 and 1 or -1) * 150 * turn, 0)
    wait(0.5)
    shown = seen(name)
  end
  assert(shown, name .. " shows in no direction of " .. get("RotateCam.lastCollider"))
  touch("began", shown.x, shown.y)
  touch("ended", shown.x, shown.y)
end

local open_lids = { RightRockDoorOpened = true, WrongRockDoorOpened = true, blueDiamondPosition = "Cell" }
local cases = {
  { save = "StartSave", keys = open_lids, item = "blueDiemond", shows = "RightRockSocket", at = "T_InspectDimondDoor2" },
  { save = "StartSave", keys = open_lids, item = "blueDiemond", shows = "WrongRockSocket", at = "T_InspectDimondDoor" },
  { save = "CrossroadSave", from = "T_ToTheCrossroad", item = "activator", shows = "RP_ActivatorToBridgeUpMount",
    at = "T_ToThePlatformActivator" },
  { save = "CrossroadSave", from = "T_ToTheCrossroad", item = "saveCardTemple",
    shows = "RP_SaveCardToCrossroadSaverMount", at = "T_ToTheCrossroadCenter" },
}

for _, case in ipairs(cases) do
  local keys = { case.item }
  for key, value in pairs(case.keys or {}) do keys[key] = value end
  resume(case.save, keys)
  if case.from then walking.back_to(case.from) end
  choose(case.item)
  wait(0.1)
  tap_where_seen(case.shows)
  assert(get("inventoryPickedItemGlow1.Animator.state") ~= "Refused", case.shows .. ": the ring refused the item")
  settle()
  walking.expect_at(case.at)
  assert(not items.holds(case.item), case.shows .. ": the item was not set on arrival")
end

-- A lid still shut lets the lead go only as far as the engine's middle view, where the lid is lifted.
resume("StartSave", { "blueDiemond", blueDiamondPosition = "Cell" })
choose("blueDiemond")
wait(0.1)
tap_where_seen("RightRockSocket")
settle()
walking.expect_at("T_ToTheRightRock")
assert(items.holds("blueDiemond") and get("RotateCam.selectedCell") == 1)
