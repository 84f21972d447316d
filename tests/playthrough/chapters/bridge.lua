-- Over the bridge, until the cave is open, and back to the crossroad with the electro ball.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local land = require "playthrough.support.after_bridge"
local notes = require "playthrough.support.notes"
local options = require "playthrough.support.options"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function first_house()
  go("T_FirstHouse")
  land.open_door("First")
  go("T_FirstHouseEnter", "T_FirstHouseHint")
  back_to("T_FirstHouseEnter")
  go("T_FirstHouseMaze")
  hints.solve(function() land.set_colours("First") end)
  back_to("T_FirstHouseEnter")
  go("T_FirstHouseArrows")
  hints.solve(function()
    land.paint_left_panel()
    land.paint_right_panel()
  end)
  assert(get("HintManager.afterBridgeLasersMazeCompleted"), "the panels do not show their symbols")
end

local function charge_crystals()
  land.visit("T_GreenPower")
  -- The drone on the temple's roof has left this one open.
  if options.quick then hints.quick_solution() end
  items.take("RedAfterBridge(GreenPower)")
  land.visit("T_AfterBridge2", "T_RedPower")
  items.take("YellowAfterBridge(RedPower)")
  land.charge("Red")
  land.visit("T_LaserRight", "T_YellowPower")
  items.take("GreenAfterBridge(YellowPower)")
  land.charge("Yellow")
  go("T_BehindFirstHouse")
  back_to("T_LaserRight")
  go("T_AfterBridgeSave")
  saving.save_here("afterBridge")
  land.visit("T_GreenPower")
  land.charge("Green")
end

local function open_cave()
  land.visit("T_AfterBridge2", "T_Crystals")
  notes.read_note("Note_AfterBridgeGenerator")
  for holder, colour in ipairs { "red", "green", "yellow" } do
    items.use(colour .. "AfterBridge", "RP_AfterBridgeCrystalToCrystals" .. holder)
  end
  back_to("T_AfterBridge2")
  go("T_AfterBridgeEndWays", "T_CaveDoors", "T_CaveEnter")
  back_to("T_AfterBridgeEndWays")
end

local function second_house()
  go("T_SecondHouse")
  land.open_door("Second")
  go("T_SecondHouseEnter", "T_SecondHouseHint")
  back_to("T_SecondHouseEnter")
  go("T_SecondHouseMaze")
  land.set_colours("Second")
  assert(get("secondHouseMaze.completed"), "the second house's colours do not match")
  back_to("T_SecondHouseEnter")
  go("T_SecondHouseArrows")
  back_to("T_AfterBridgeEndWays")
end

local function electro_ball()
  go("T_MiniLab", "T_MusicMaze")
  if options.quick then return end -- the drone will fetch it
  land.switch_music()
  items.take("MusicElectroBall(MusicMaze)")
  land.switch_music()
end

return function()
  walking.expect_at("T_ToTheCrossroad")
  go("T_ToTheBridge")
  land.cross()
  first_house()
  charge_crystals()
  open_cave()
  second_house()
  electro_ball()

  land.visit("T_LaserRight", "T_AfterBridgeSave")
  saving.open_holder("afterBridge")
  items.use("blueDiemond", "RP_BlueDiamondCrossroad")
  saving.close_holder()
  saving.save_here("afterBridge")
  back_to("T_ToTheCrossroad")
end
