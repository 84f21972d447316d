-- Taking and using items, at the crossroad's diamond holder.
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"

local function at_holder(held)
  held.greenDiamondPosition = "CrossroadDiamonds"
  resume("CrossroadSave", held)
  saving.open_holder("crossroad")
end

local function lies_in_holder(colour, id)
  return get(id .. "Collider.name") == colour .. "Diamond(CrossroadDiamonds)" and get(id .. "Collider.layer") == 0
      and not get("RotateCam." .. id .. "Picked") and not items.holds(id)
end

-- With every cell full nothing is picked up, and all five rings flash red with a clunk, whether one is selected or
-- not; a freed cell takes the next item.
local function rings_flash()
  for cell = 1, 5 do
    local state = get(("inventoryPickedItemGlow%d.Animator.state"):format(cell))
    if state ~= "Full" and state ~= "Refused" then return false end
  end
  return true
end
at_holder { "activator", "firstStair", "redDiamond", "saveCardTemple", "dungeonPickaxe" }
for _, selected in ipairs { false, true } do
  if selected then choose("redDiamond") end
  wait(0.2)
  tap("GreenDiamond(CrossroadDiamonds)")
  wait(0.1)
  assert(rings_flash(), "a full inventory does not say so")
  local sounds = heard()
  local clunk = sounds[1].clip == "loudClunk" and sounds[1] or sounds[2]
  assert(clunk.clip == "loudClunk" and clunk.new and clunk.level > sounds[1].level - 3, "a full inventory makes no sound")
  settle()
  assert(lies_in_holder("Green", "greenDiamond"))
  if selected then choose("redDiamond") end
end
wait(1.2)
assert(not rings_flash() and get("inventoryPickedItemGlow1.Image.color")[4] == 0, "the rings stay lit")

-- A socket takes only its own diamond, and only from the selected cell.
tap("RP_RedDiamondCrossroad")
choose("redDiamond")
wait(0.1)
local function ring_refuses() return get("inventoryPickedItemGlow3.Animator.state") == "Refused" end
tap("RP_BlueDiamondCrossroad")
assert(ring_refuses(), "the selected slot does not show that the socket refused its item")
settle()
assert(items.holds("redDiamond") and get("RotateCam.selectedCell") == 3)
tap("RP_RedDiamondCrossroad")
assert(not ring_refuses(), "a socket that takes the item is shown to refuse it")
settle()
assert(lies_in_holder("Red", "redDiamond") and get("RotateCam.selectedCell") == 0)
items.take("GreenDiamond(CrossroadDiamonds)")
assert(items.cells()[3] == "greenDiamond" and get("greenDiamondCollider.layer") == 8)

-- None of that was saved.
saving.relaunch()
assert(items.cells()[3] == "redDiamond" and lies_in_holder("Green", "greenDiamond"))

-- A pick-up that arrives while a use still flies does not let a second use take its place.
at_holder { "redDiamond", "yellowDiamond" }
choose("redDiamond")
wait(0.1)
tap("GreenDiamond(CrossroadDiamonds)")
wait(get("ItemManager.startDistance") / 3 - 0.3)
tap("RP_RedDiamondCrossroad")
wait_until(function() return not get("ItemManager.itemIsPicking") end, 1)
assert(get("ItemManager.realUseEnableOrDisable"), "the flights did not overlap")
choose("yellowDiamond")
wait(0.05)
tap("RP_YellowDiamondCrossroad")
settle()
assert(lies_in_holder("Red", "redDiamond"))
items.use("yellowDiamond", "RP_YellowDiamondCrossroad")
assert(lies_in_holder("Yellow", "yellowDiamond"))

-- A receptacle that takes the selected item from nearer leads there, all the way by one tap, and takes it there; one
-- that does not take it still refuses.
local walking = require "playthrough.support.walking"
resume("CrossroadSave", { "activator", "saveCardTemple" })
walking.back_to("T_ToTheCrossroad")
walking.go("T_ToTheTemple", "T_InTheTemple")
local function ring_refused() return get("inventoryPickedItemGlow1.Animator.state") == "Refused" end
choose("saveCardTemple")
tap("RP_TemplePC")
assert(get("inventoryPickedItemGlow2.Animator.state") == "Refused" and get("RotateCam.lastCollider") == "T_InTheTemple")
settle()
choose("saveCardTemple")
wait(0.1)
choose("activator")
tap("RP_TemplePC")
assert(not ring_refused(), "a receptacle out of reach is shown to refuse its item")
settle()
walking.expect_at("T_TemplePCActivate")
assert(not items.holds("activator"), "the activator was not set on arrival")
