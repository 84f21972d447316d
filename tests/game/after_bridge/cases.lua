-- Wrong answers, hurried fingers and the drone's help in the land after the bridge.
local can_tap = require "game.support.can_tap"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local land = require "playthrough.support.after_bridge"
local resume = require "game.support.resume"
local run_cases = require "game.support.run_cases"
local save_and_relaunch = require "game.support.save_and_relaunch"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local ways = {
  green = { "T_GreenPower" },
  yellow = { "T_LaserRight", "T_YellowPower" },
  red = { "T_AfterBridge2", "T_RedPower" },
  crystals = { "T_AfterBridge2", "T_Crystals" },
  machine = { "T_LaserRight", "T_AfterBridgeSave" },
  first_door = { "T_FirstHouse" },
  first_screens = { "T_FirstHouse", "T_FirstHouseEnter", "T_FirstHouseMaze" },
  first_arrows = { "T_FirstHouse", "T_FirstHouseEnter", "T_FirstHouseArrows" },
  second_door = { "T_AfterBridge2", "T_AfterBridgeEndWays", "T_SecondHouse" },
  second_screens = { "T_AfterBridge2", "T_AfterBridgeEndWays", "T_SecondHouse", "T_SecondHouseEnter", "T_SecondHouseMaze" },
  second_arrows = { "T_AfterBridge2", "T_AfterBridgeEndWays", "T_SecondHouse", "T_SecondHouseEnter", "T_SecondHouseArrows" },
  music = { "T_AfterBridge2", "T_AfterBridgeEndWays", "T_MiniLab", "T_MusicMaze" },
}

local function visit(place) land.visit(table.unpack(ways[place])) end

local function start(place, keys)
  resume("AfterBridgeSave", keys)
  visit(place)
end

local function turns_both_ways(where)
  for _, degrees in ipairs { 15, -15 } do
    local before = get("RotateCam.betterAngle")
    drag(nil, degrees / get("RotateCam.sensitivity"), 0)
    wait(0.3)
    assert(math.abs(get("RotateCam.betterAngle") - before) > 5, ("a drag for %d degrees is stuck at %s"):format(degrees, where))
  end
end

local open_doors = { FirstHouseDoorOpened = true, SecondHouseDoorOpened = true }
local laser_ready = { FirstHouseDoorOpened = true, SecondHouseDoorOpened = true, FirstHouseMazeCompleted = true }

local cases = {}

function cases.the_view_turns_both_ways_within_a_range_above_180()
  start("yellow")
  back_to("T_LaserRight")
  turns_both_ways("T_LaserRight")
  back_to("T_ToTheCrossroad")
  go("T_ToTheBridge", "T_ToBridgeEdge")
  back_to("T_ToTheBridge")
  land.cross()
  turns_both_ways("the bridge's end")
end

function cases.the_way_back_works_from_the_middle_of_the_bridge()
  resume("CrossroadSave")
  back_to("T_ToTheCrossroad")
  go("T_ToTheBridge")
  hold(nil, 5)
  walking.expect_at("T_ToTheBridge")
  assert(get("cam.position.x") < -170)
  back_to("T_ToTheCrossroad")
  wait(1)
  assert(math.abs(get("cam.position.x") - get("WayPoint_ToTheCrossroad.position.x")) < 0.01)
end

-- A finger lifted just before the end lets the crossing ease on to the end, where the land's markers show at once.
function cases.a_crossing_that_eases_to_the_end_arrives()
  resume("CrossroadSave")
  back_to("T_ToTheCrossroad")
  go("T_ToTheBridge")
  local far_end = get("B_BridgeEnd.position.x")
  touch("began", 540, 1400)
  wait_until(function() return get("cam.position.x") - far_end < 2 end, 20)
  touch("ended", 540, 1400)
  wait(1)
  walking.expect_at("AfterBridge")
  assert(get("cam.position.x") == far_end, "the ease went past the bridge's end")
  assert(seen("T_FirstHouse"), "no marker shows on arrival")
end

-- The way to a place, with its last marker tapped before the walk that leads up to it has ended.
for _, way in ipairs {
  ways.yellow, ways.crystals, ways.second_door, ways.music,
  { "T_FirstHouse", "T_FirstHouseEnter" },
  { "T_FirstHouse", "T_FirstHouseEnter", "T_FirstHouseHint" },
  ways.second_screens,
} do
  cases["a_tap_on_the_way_waits_for_" .. way[#way]] = function()
    resume("AfterBridgeSave", open_doors)
    land.visit(table.unpack(way, 1, #way - 2))
    tap(way[#way - 1])
    wait_until(function() return can_tap(way[#way]) end, 10)
    tap(way[#way])
    assert(get("RotateCam.onWayCollider") == way[#way], "the walk had ended already")
    settle()
    walking.expect_at(way[#way])
    back_to(way[#way - 1])
  end
end

function cases.the_card_behind_the_house_fits_the_machine()
  start("yellow")
  go("T_BehindFirstHouse")
  items.take("SaveCardAfterBridge(BehindHouse)")
  visit("machine")
  items.use("saveCardAfterBridge", "RP_SaveCardToAfterBridgeSaver")
end

function cases.a_door_needs_every_corner_and_a_long_drag()
  start("first_door")
  for _, corner in ipairs { "LeftUp", "LeftUp", "LeftDown", "RightUp", "RightDown" } do tap("First" .. corner) end
  assert(get("firstDoorMaze.currentNumber") < 4)
  wait(0.2)
  assert(get("firstDoorMaze.currentNumber") == 4, "two quick taps on a corner must count once")
  drag("T_FirstDoorMaze", 0, -150)
  wait(1)
  assert(not get("firstDoorMaze.doorOpened") and not can_tap("T_FirstHouseEnter"))
  drag("T_FirstDoorMaze", 0, -200)
  wait(2)
  go("T_FirstHouseEnter")
end

function cases.a_locked_door_does_not_move()
  start("first_door")
  for _, corner in ipairs { "LeftUp", "LeftDown", "RightUp", "LeftUp", "RightDown" } do
    tap("First" .. corner)
    wait(0.2)
  end
  drag("T_FirstDoorMaze", 0, -330)
  assert(get("firstDoorMaze.currentNumber") == 3 and get("firstDoorMaze.localPosition.y") == 12)
end

function cases.a_door_left_in_mid_slide_falls_silent()
  start("second_door")
  land.unlock_door("Second")
  drag("T_SecondDoorMaze", 0, -330)
  wait(0.5)
  assert(get("secondDoorMaze.AudioSource.volume") > 0.5)
  back_to("T_AfterBridgeEndWays")
  wait(6)
  assert(get("secondDoorMaze.AudioSource.volume") == 0)
end

function cases.wrong_colours_leave_the_laser_dead()
  start("first_screens", open_doors)
  for _, button in ipairs { "GreenFirstParentRightTop", "PurpleFirstParentCenter", "PurpleFirstParentRight" } do tap(button) end
  visit("first_arrows")
  local x = get("movingLaserMaze.localPosition.x")
  hold("LaserLeftMove", 0.5)
  assert(not get("firstHouseMaze.completed") and get("movingLaserMaze.localPosition.x") == x)
end

function cases.the_second_house_leaves_the_help_for_the_first()
  start("second_screens", open_doors)
  land.set_colours("Second")
  assert(get("secondHouseMaze.completed"))
  visit("first_screens")
  hints.quick_solution()
  assert(get("firstHouseMaze.completed"))
end

-- Each house's screens come back as that house was saved, whatever the other's.
for solved, unsolved in pairs { first = "second", second = "first" } do
  cases["the_" .. solved .. "_house_comes_back_solved_alone"] = function()
    resume("AfterBridgeSave", { [solved:gsub("^%l", string.upper) .. "HouseMazeCompleted"] = true })
    assert(get(solved .. "HouseMaze.completed"), "the " .. solved .. " house comes back unsolved")
    assert(not get(unsolved .. "HouseMaze.completed"), "the " .. unsolved .. " house comes back solved")
  end
end

function cases.one_panel_leaves_the_help_for_the_other()
  start("second_arrows", laser_ready)
  land.paint_left_panel()
  assert(get("LaserActivationMazeLeft.completed") and not get("LaserActivationMaze.completed"))
  wait(1) -- the panel holds its pattern frame after frame
  assert(not get("HintManager.afterBridgeLasersMazeCompleted"), "one panel counts as both")
  visit("red")
  assert(get("HintManager.currentMaze") == "AfterBridgeLasersMaze")
end

function cases.a_stray_sensor_spoils_the_panel_until_the_reset()
  start("first_arrows", laser_ready)
  land.steer({ y = 6.6 }, { x = -469.8 }, { x = -479 })
  land.paint_left_panel()
  assert(not get("LaserActivationMazeLeft.completed"))
  land.steer({ y = 18.5 }, { x = -479 })
  tap("LaserActivation")
  assert(not get("LaserActivationMazeLeft.activated.1.active"))
  land.paint_left_panel()
  assert(get("LaserActivationMazeLeft.completed"))
end

function cases.a_tilt_below_zero_is_resumed()
  start("first_arrows", { FirstHouseDoorOpened = true, FirstHouseMazeCompleted = true, AfterBridgeLaserRotation = { 0, 0, 330 } })
  hold("LaserRotateUp", 1)
  assert(math.abs(get("movingLaserMaze.rotatingVector.z") + 38) < 1)
  hold("LaserRotateUp", 5)
  assert(math.abs(get("movingLaserMaze.rotatingVector.z") + 65) < 0.3)
end

function cases.a_save_keeps_the_pose_of_an_unmoved_laser()
  start("first_door", { AfterBridgeLaserPosition = { -440, 0, 0 }, AfterBridgeLaserRotation = { 0, 0, 120 } })
  land.open_door("First")
  save_and_relaunch("afterBridge")
  assert(stored("FirstHouseDoorOpened"))
  assert(get("movingLaserMaze.localPosition.x") == -440 and get("LaserRotation.localEuler.z") == 120)
end

function cases.a_save_in_the_dungeon_keeps_the_sensors()
  resume("NurserySave", { ShouldSensorActivate2 = true, AfterBridgeLaserPosition = { -440, 0, 0 } })
  set("SaveManager.saveAfterBridgeOrInCaveObjects", true)
  saving.save_here("nursery")
  assert(stored("ShouldSensorActivate2") and stored("AfterBridgeLaserPosition")[1] == -440)
end

for place, solves in pairs {
  second_screens = { "firstHouseMaze", "secondHouseMaze" },
  green = { "TempleLaserMaze" },
  red = { "LaserActivationMaze", "LaserActivationMazeLeft" },
  yellow = { "LaserActivationMaze", "LaserActivationMazeLeft" },
  second_arrows = { "LaserActivationMaze", "LaserActivationMazeLeft" },
} do
  cases["the_quick_solution_lasts_at_" .. place] = function()
    start(place, open_doors)
    hints.quick_solution()
    for _, puzzle in ipairs(solves) do assert(get(puzzle .. ".completed"), puzzle) end
    save_and_relaunch("afterBridge")
    for _, puzzle in ipairs(solves) do assert(get(puzzle .. ".completed"), puzzle .. " was lost") end
  end
end

function cases.a_generator_needs_power_and_its_own_crystal()
  start("red", { LaserActivationMazeCompleted = true })
  tap("T_RedPowerButton")
  items.take("YellowAfterBridge(RedPower)")
  visit("yellow")
  items.take("GreenAfterBridge(YellowPower)")
  land.charge("Yellow")
  assert(not get("RotateCam.redZipActivated") and not get("RotateCam.yellowZipActivated"))
end

function cases.only_charged_crystals_count()
  start("crystals", { "redAfterBridge", "greenAfterBridge", "yellowAfterBridge", RedZipActivated = true, GreenZipActivated = true })
  for holder, colour in ipairs { "red", "green", "yellow" } do
    items.use(colour .. "AfterBridge", "RP_AfterBridgeCrystalToCrystals" .. holder)
  end
  assert(get("RotateCam.caveDoorsOpeningProgress") == 3)
  items.take("YellowAfterBridge(Crystals3)")
  items.take("RedAfterBridge(Crystals1)")
  assert(get("RotateCam.caveDoorsOpeningProgress") == 2)
  save_and_relaunch("afterBridge")
  assert(get("RotateCam.caveDoorsOpeningProgress") == 2)
  land.visit("T_AfterBridge2", "T_AfterBridgeEndWays", "T_CaveDoors")
  assert(not can_tap("T_CaveEnter"))
end

function cases.the_inset_changes_between_the_panels_and_the_doors()
  start("first_arrows", open_doors)
  visit("crystals")
  assert(get("assistanceCamera.position.x") == -620)
  visit("first_arrows")
  assert(get("assistanceCamera.position.x") == -463)
end

function cases.the_force_field_stands_while_the_music_plays()
  local ball = "MusicElectroBall(MusicMaze)"
  start("music")
  assert(not can_tap(ball))
  wait_until(function() return get("VolumeColumn.blendWeight") > 50 end, 5)
  land.switch_music()
  assert(can_tap(ball) and get("VolumeColumn.blendWeight") == 0)
  land.switch_music()
  assert(not can_tap(ball))
end

function cases.the_beams_stay_off_once_their_diamonds_are_taken()
  resume("AfterBridgeSave", { redDiamondPosition = "CrossroadDiamonds" })
  assert(get("redBeam.Animator.state") == "RedBeamEnd" and get("purpleBeam.Animator.state") == "Holding")
end

run_cases(cases)
