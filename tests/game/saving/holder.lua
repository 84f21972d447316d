-- A diamond left in the holder stays there over a save and can be taken back.
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"

resume("CrossroadSave", { "redDiamond" })
assert(get("diamondSaver.localPosition.x") == -28.352)
saving.open_holder("crossroad")

local in_reach = " " .. table.concat(tappable(), " ") .. " "
for _, colour in ipairs { "Blue", "Red", "Cyan", "Green", "Purple", "Yellow", "Orange" } do
  assert(in_reach:find(" RP_" .. colour .. "DiamondCrossroad ", 1, true), colour .. " is out of reach")
end
choose("redDiamond")
tap("RP_RedDiamondCrossroad")
settle()
saving.close_holder()
assert(get("RotateCam.lastCollider") == "T_ToTheCrossroadCenter")
saving.save_here("crossroad")
assert(stored("redDiamondPosition") == "CrossroadDiamonds" and stored("1CellItem") == "null")

saving.relaunch()
saving.open_holder("crossroad")
tap("RedDiamond(CrossroadDiamonds)")
settle()
assert(get("SaveManager.CellItem1") == "redDiamond")
