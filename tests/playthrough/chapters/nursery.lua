-- The nursery, from the cabin and back into it, with the green diamond left in the holder.
local cabin = require "playthrough.support.cabin"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local notes = require "playthrough.support.notes"
local nursery = require "playthrough.support.nursery"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to, solve = walking.go, walking.back_to, hints.solve

local function grow_tree()
  go("T_NurserySmallFork", "T_NurseryLightsMaze")
  solve(nursery.solve_lights)
  back_to("T_NurserySmallFork")
  go("T_NurseryFirstSphereDoor", "T_NurseryFirstSphere")
  items.take("NurseryArrow")
  back_to("T_NurseryBigFork")

  go("T_NurserySecondSphere", "T_NurseryTreeController")
  items.use("nurseryArrow", "RP_NurseryTreeController")
  back_to("T_NurserySecondSphere")
  go("T_NurseryTreeController")
  solve(function() nursery.slide_arrow(625) end)
  back_to("T_NurseryBigFork")
end

local function mend_ladder()
  go("T_NurseryStairs")
  solve(function()
    back_to("T_NurseryStart")
    items.take("FirstStair")
    items.take("SecondStair")
    go("T_NurseryBigFork", "T_NurserySecondSphere")
    items.take("ThirdStair")
    back_to("T_NurseryBigFork")
    go("T_NurseryStairs")
    for _, stair in ipairs { "secondStair", "firstStair", "thirdStair" } do items.use(stair, "RP_NurseryStairs") end
  end)
end

local function fetch_diamond()
  go("T_NurseryUpperPart", "T_NurseryTreeBridge", "T_NurseryGeneratorRoom", "T_NurseryDocNote")
  notes.read_note("Note_NurseryDocNote")
  back_to("T_NurseryGeneratorRoom")
  solve(function()
    nursery.flip("Left")
    nursery.flip("Right")
  end)
  go("T_GreenDiamondLocation")
  items.take("GreenDiamond(GreenDiamond)")
  back_to("T_NurseryBigFork")
end

return function()
  go("T_NurseryDoor", "T_NurseryStart", "T_NurseryBigFork")
  grow_tree()
  mend_ladder()
  fetch_diamond()

  go("T_NurserySave")
  saving.open_holder("nursery")
  items.use("greenDiamond", "RP_GreenDiamondCrossroad")
  saving.close_holder()
  saving.save_here("nursery")
  back_to("T_NurseryBigFork")

  -- No save keeps this ball, so it is fetched last.
  go("T_NurseryStairs", "T_NurseryUpperPart", "T_NurseryElectroBall")
  items.take("Dungeon4ElectroBall(Nursery)")
  back_to("T_DungeonElevator4")
  cabin.power("electroBallDungeon4")
  cabin.ride()
  walking.expect_at("T_DungeonElevator5")
end
