-- Where the items are when a scene starts.
local resume = require "game.support.resume"

local function shown(id) return get(id .. "Collider.active") end

resume("StartSave")
call("SaveManager.SaveAll", false)
for _, key in ipairs { "yellowDiamondPicked", "natureZoneCrystalCell", "firstStairPosition", "lastEnginePicked" } do
  assert(stored(key) == nil, key)
end
assert(get("dimondCollider.name") == "Dimond(WrongRock)" and get("RotateCam.dimondOnTheWrongRock"))
assert(get("redDiamondSunImpact.Halo.localScale.x") == 1.8, "the red diamond does not shine in its force field")
assert(not shown("nurseryArrow"), "another scene's item is about")

-- The wrong rock's engine must not run on a diamond that lies elsewhere.
resume("StartSave", { blueDiamondPosition = "RightRock" })
assert(get("dimondCollider.name") == "Dimond(RightRock)" and get("SaveManager.blueDiamondPos") == "RightRock")
assert(get("RotateCam.dimondOnTheRightRock") and not get("RotateCam.dimondOnTheWrongRock"))

-- A held item is not also at its place; one in another scene, hidden or used is nowhere.
resume("StartSave", {
  "blueDiemond", "redAfterBridge", activatorPosition = "NatureZone", redAfterBridgePosition = "Hide",
  saveCardTempleUsed = true,
})
assert(get("dimondCollider.parent") == "InventoryCanvas" and not get("RotateCam.dimondOnTheWrongRock"))
assert(not shown("activator") and get("RotateCam.natureZoneActivatorFree"))
assert(not shown("redAfterBridge") and not shown("saveCardTemple"))

-- Nonsense in the store loses nothing. A place that is not the item's own puts it back at its start, which it fills.
resume("StartSave", { blueDiamondPosition = "BridgeUp", redDiamondPicked = true, redDiamondCell = 9, ["2CellItem"] = 7 })
assert(get("dimondCollider.name") == "Dimond(WrongRock)" and get("RotateCam.bridgeUpFree"))
assert(get("RotateCam.dimondOnTheWrongRock"), "the start place of the diamond counts as empty")
call("SaveManager.SaveAll", false)
assert(stored("2CellItem") == "null" and not stored("redDiamondPicked"))
