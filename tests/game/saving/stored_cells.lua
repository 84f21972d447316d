-- After a save the stored cells are the live ones, however the items got there.
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"

local function take_red_and_save()
  tap("RedDiamond(CrossroadDiamonds)")
  settle()
  saving.close_holder()
  saving.save_here("crossroad")
  assert(stored("1CellItem") == "redDiamond" and stored("ItemPicked1"))
  assert(stored("redDiamondPicked") and stored("redDiamondCell") == 1)
end

-- Put down from one cell and picked up into another.
resume("CrossroadSave", { [2] = "redDiamond" })
saving.open_holder("crossroad")
choose("redDiamond")
tap("RP_RedDiamondCrossroad")
settle()
take_red_and_save()
assert(stored("2CellItem") == "null" and not stored("ItemPicked2"))

-- Picked up into the cell that a used card has left.
resume("CrossroadSave", { "saveCardTemple", redDiamondPosition = "CrossroadDiamonds" })
choose("saveCardTemple")
tap("RP_SaveCardToCrossroadSaver")
settle()
saving.open_holder("crossroad")
take_red_and_save()
assert(stored("saveCardTempleUsed") and not stored("saveCardTemplePicked"))
saving.relaunch()
assert(get("SaveManager.CellItem1") == "redDiamond")
