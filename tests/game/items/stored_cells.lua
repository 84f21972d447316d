-- After a save the store says what the cells hold, however the items got there.
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"

local function expect_stored(...)
  call("SaveManager.SaveAll", false)
  local ids = { ... }
  for cell = 1, 5 do
    local id = ids[cell] or "null"
    assert(stored(cell .. "CellItem") == id, ("cell %d is stored as %s"):format(cell, stored(cell .. "CellItem")))
    assert(stored("ItemPicked" .. cell) == (id ~= "null"))
    assert(id == "null" or stored(id .. "Picked") and stored(id .. "Cell") == cell)
  end
end

-- Put down from cell 2 and taken up again into cell 1.
resume("CrossroadSave", { [2] = "redDiamond" })
saving.open_holder("crossroad")
items.use("redDiamond", "RP_RedDiamondCrossroad")
items.take("RedDiamond(CrossroadDiamonds)")
expect_stored("redDiamond")

-- A card leaves the cell that a diamond then fills.
resume("CrossroadSave", { "saveCardTemple", "saveCardNursery", greenDiamondPosition = "CrossroadDiamonds" })
items.use("saveCardTemple", "RP_SaveCardToCrossroadSaver")
assert(get("SaveManager.saveCardTempleMovedFrom") == 1)
saving.open_holder("crossroad")
items.take("GreenDiamond(CrossroadDiamonds)")
expect_stored("greenDiamond", "saveCardNursery")
assert(stored("saveCardTempleUsed") and not stored("saveCardTemplePicked"))
saving.relaunch()
assert(items.cells()[1] == "greenDiamond" and not get("saveCardTempleCollider.active"))

-- The dungeon's balls are never stored, and an item that no cell holds is not stored as picked.
set("SaveManager.CellItem1", "electroBallDungeon2")
expect_stored("null", "saveCardNursery")
assert(not stored("greenDiamondPicked") and stored("electroBallDungeon2Picked") == nil)
