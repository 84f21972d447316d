-- The rocks' lids and engines, the lever, the lessons and what a save keeps of them.
local can_tap = require "game.support.can_tap"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local run_cases = require "game.support.run_cases"
local save_and_relaunch = require "game.support.save_and_relaunch"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local close_view = { WrongRock = "T_InspectDimondDoor", RightRock = "T_InspectDimondDoor2" }

local function near(a, b) return math.abs(a - b) < 0.5 end
local function lid_angle(rock) return get(rock .. "Door.angle") end
local function door_height() return get("Door1.localPosition.y") end

local function lift_lid(rock, degrees)
  drag(rock .. "Door", 0, degrees * 2, 0.1)
  wait(3)
end

local function look_into(rock)
  go("T_ToThe" .. rock)
  if not get(rock .. "Door.isOpened") then lift_lid(rock, 110) end
  go(close_view[rock])
end

local function pull_lever(pixels, seconds)
  drag("Lever", 0, pixels, seconds)
  wait(3)
end

local cases = {}

-- A rock, how far its lid is lifted, where it comes to rest, and whether it is open then.
for _, row in ipairs {
  { "WrongRock", 90, 0, false },
  { "WrongRock", 96.5, 96.5, false },
  { "WrongRock", 100, 130, true },
  { "RightRock", 90, 0, false },
  { "RightRock", 93, 127.6, true },
} do
  local rock, lifted, rest, opens = table.unpack(row)
  cases[("%s_lid_lifted_to_%s"):format(rock, lifted)] = function()
    resume("StartSave")
    go("T_ToThe" .. rock)
    lift_lid(rock, lifted)
    assert(near(lid_angle(rock), rest), lid_angle(rock))
    assert(can_tap(close_view[rock]) == opens)
  end
end

function cases.an_open_lid_cannot_be_shut()
  for _, restored in ipairs { false, true } do
    resume("StartSave", { WrongRockDoorOpened = restored, RightRockDoorOpened = restored })
    for rock in pairs(close_view) do
      go("T_ToThe" .. rock)
      if not restored then lift_lid(rock, 110) end
      tap(rock .. "Door")
      lift_lid(rock, -110)
      assert(lid_angle(rock) > 125 and can_tap(close_view[rock]), rock)
      back_to("NoCollider")
    end
  end
end

function cases.the_diamond_passes_no_shut_lid()
  resume("StartSave")
  assert(not can_tap("Dimond(WrongRock)"))
  look_into("WrongRock")
  back_to("T_ToTheWrongRock")
  assert(not can_tap("Dimond(WrongRock)"), "only the close view reaches it")
  go(close_view.WrongRock)
  items.take("Dimond(WrongRock)")
  back_to("NoCollider")

  -- The other lid cannot be touched before the arrival, so these taps go through it.
  tap("T_ToTheRightRock")
  choose("blueDiemond")
  while get("RotateCam.onTheWay") do
    touch("began", 560, 990)
    touch("ended", 560, 990)
    wait(0.1)
  end
  assert(items.holds("blueDiemond"))
end

-- From a rock's own view a touch on what its open socket shows, the diamond or the empty hole, leads to the close
-- view; a diamond selected is set in there.
function cases.a_touch_on_the_open_socket_leads_to_the_close_view()
  resume("StartSave")
  local function touch_middle_of(name)
    local shown = assert(seen(name), name .. " is out of sight")
    touch("began", shown.x, shown.y)
    touch("ended", shown.x, shown.y)
    settle()
  end
  for _, row in ipairs { { "WrongRock", "Dimond(WrongRock)", "Press1" }, { "RightRock", "RightRockSocket", "ButtonClick" } } do
    local rock, shown, button = table.unpack(row)
    go("T_ToThe" .. rock)
    lift_lid(rock, 110)
    touch_middle_of(button)
    walking.expect_at("T_ToThe" .. rock)
    if rock == "RightRock" then choose("blueDiemond") end
    touch_middle_of(shown)
    walking.expect_at(close_view[rock])
    -- The diamond in hand is set in on arrival; the one in the wrong rock takes a touch there.
    if rock == "WrongRock" then
      touch_middle_of(shown)
      assert(items.holds("blueDiemond"), "the diamond was not taken")
      back_to("NoCollider")
    else
      assert(not items.holds("blueDiemond"), "the diamond was not set")
    end
  end
end

function cases.the_wrong_engine_only_sparks()
  resume("StartSave")
  go("T_ToTheRightRock")
  tap("T_PressButtonDimondDoor2")
  back_to("NoCollider")
  go("T_ToTheWrongRock")
  tap("T_PressButtonDimondDoor")
  wait(3.5)
  assert(get("wrongRockEndineElectricity.active") and not get("RotateCam.rightRockEngineActivated"))
  back_to("NoCollider")

  go("T_ToTheLever1")
  pull_lever(-120, 3)
  assert(door_height() == 49.4 and near(get("Lever.angle"), 0))
  back_to("NoCollider")

  look_into("WrongRock")
  items.take("Dimond(WrongRock)")
  assert(not get("RotateCam.wrongRockEngineActivated") and not get("wrongRockEndineElectricity.active"))
end

-- A press that cannot start an engine shows and sounds that it was taken: the lamp blinks red and the button clunks
-- over the meadow's music. With the diamond in, the engine starts instead.
function cases.an_engine_without_the_diamond_refuses_the_press()
  local button = { WrongRock = "T_PressButtonDimondDoor", RightRock = "T_PressButtonDimondDoor2" }
  local function press(rock)
    local red = rock .. "Refused.Red.active"
    tap(button[rock])
    wait(0.17)
    local sounds = heard()
    local clunk = sounds[1]
    local refused = get(red)
    wait(3.2)
    assert(not get(red), rock .. ": the red lamp stays lit")
    return refused, clunk.clip == "dullClunk" and clunk.new and clunk.level > sounds[2].level + 4
  end
  for _, diamond_at in ipairs { "RightRock", "WrongRock" } do
    resume("StartSave", { blueDiamondPosition = diamond_at })
    for rock in pairs(button) do
      go("T_ToThe" .. rock)
      local blinked, clunked = press(rock)
      local empty = rock ~= diamond_at
      assert(blinked == empty and clunked == empty, ("%s, the diamond at %s"):format(rock, diamond_at))
      assert(get(("RotateCam.%sEngineActivated"):format(rock == "RightRock" and "rightRock" or "wrongRock")) == not empty)
      back_to("NoCollider")
    end
  end
end

function cases.the_diamond_can_be_put_back_into_the_wrong_rock()
  resume("StartSave")
  look_into("WrongRock")
  items.take("Dimond(WrongRock)")
  items.use("blueDiemond", "RP_DimondToWrongRock")
  back_to("T_ToTheWrongRock")
  tap("T_PressButtonDimondDoor")
  wait(3.5)
  assert(get("wrongRockEndineElectricity.active"))
  go(close_view.WrongRock)
  items.take("Dimond(WrongRock)")
end

function cases.an_engine_stopped_at_once_never_sparks()
  resume("StartSave", { WrongRockDoorOpened = true })
  go("T_ToTheWrongRock")
  tap("T_PressButtonDimondDoor")
  go(close_view.WrongRock)
  items.take("Dimond(WrongRock)")
  wait(3)
  assert(not get("wrongRockEndineElectricity.active"))
end

function cases.the_door_follows_the_lever_and_opens_from_the_middle()
  resume("StartSave", { blueDiamondPosition = "RightRock" })
  go("T_ToTheRightRock")
  tap("T_PressButtonDimondDoor2")
  back_to("NoCollider")
  go("T_ToTheLever1")
  for _, step in ipairs { { -50, 1, 45.4 }, { 50, 0.5, 47.4 }, { -20, 1, 45.4 }, { -50, 1, 36 } } do
    assert(not get("HintManager.diamondReplaceMazeCompleted"))
    pull_lever(step[1], step[2])
    assert(near(door_height(), step[3]), door_height())
  end
  assert(get("HintManager.diamondReplaceMazeCompleted") and get("SaveManager.door1Opened"))
end

-- The lever answers a quick pull as a held one once it reaches its stop, whether the finger goes straight down or along
-- the knob's arc; a pull down that leaves the door shut blinks the lever's lamp red with a clunk.
function cases.a_pull_to_the_stop_opens_and_a_short_one_says_so()
  local function pull(powered, pixels)
    resume("StartSave", { blueDiamondPosition = "RightRock" })
    if powered then
      go("T_ToTheRightRock")
      tap("T_PressButtonDimondDoor2")
      back_to("NoCollider")
    end
    go("T_ToTheLever1")
    drag("Lever", 0, pixels, 0)
    wait(0.1)
    local sounds, clunk = heard(), false
    for _, sound in ipairs(sounds) do
      if sound.clip == "loudClunk" and sound.new and sound.level > sounds[1].level - 3 then clunk = true end
    end
    local blinked = get("LeverRefused.Red.active")
    wait(4)
    return blinked, clunk, get("SaveManager.door1Opened")
  end
  for _, row in ipairs { { true, -410, false, true }, { true, -90, true, false }, { false, -410, true, false } } do
    local powered, pixels, refused, opened = table.unpack(row)
    local blinked, clunked, door = pull(powered, pixels)
    local case = ("a pull of %d px, the engine %s"):format(pixels, powered and "on" or "off")
    assert(blinked == refused and clunked == refused, case .. ": the refusal is not shown as it should be")
    assert(door == opened, case .. ": the door")
  end
end

function cases.the_lessons_come_in_turn()
  local function expect(lesson, where)
    wait(0.1)
    for _, sign in ipairs { "firstHint", "secondHint", "secondHint2", "thirdHint" } do
      local shown = get(sign .. ".Sign.active")
      assert(shown == (sign == lesson), ("%s %s %s"):format(sign, shown and "shows" or "is away", where or ""))
    end
  end
  resume("StartSave", { FTHints = true })
  expect("firstHint", "at the start")
  -- The one on the screen gives way to the drone, the menu, the first door's title and a view held still, and comes
  -- back after.
  for _, opened in ipairs { "HintButton", "PauseButton" } do
    tap(opened)
    expect(nil, "over the " .. opened .. "'s panel")
    tap(opened)
    wait(1)
    expect("firstHint", "once the " .. opened .. "'s panel is shut")
  end
  for _, case in ipairs { { "T_ToThe1Door", "under the door's title" }, { "T_ToTheLever1", "over the lever's held view" } } do
    local place, why = table.unpack(case)
    go(place)
    expect(nil, why)
    back_to("NoCollider")
    expect("firstHint", "back from " .. place)
  end
  go("T_ToTheWrongRock")
  expect("secondHint", "at the wrong rock")
  back_to("NoCollider")
  go("T_ToTheRightRock")
  expect("secondHint", "alone, since the lid was taught at the wrong rock")
  back_to("NoCollider")
  go("T_ToTheWrongRock")
  lift_lid("WrongRock", 110)
  go(close_view.WrongRock)
  expect("thirdHint", "in the wrong rock")
  items.take("Dimond(WrongRock)")
  expect(nil, "once the diamond is taken")

  -- Whichever engine is met first with its lid shut teaches the lid, and once.
  resume("StartSave", { FTHints = true })
  go("T_ToTheRightRock")
  expect("secondHint2", "at the right rock, met first")
  lift_lid("RightRock", 110)
  expect(nil, "once the right rock's lid is up")
  back_to("NoCollider")
  go("T_ToTheWrongRock")
  expect(nil, "at the wrong rock, once a lid has been lifted")

  resume("StartSave", { FTHints = true, Door1Opened = true })
  go("T_ToThe1Door", "T_ToTheCrossroad")
  back_to("NoCollider")
  expect(nil, "once the crossroad is reached")
  assert(stored("FTHints") == false)
end

function cases.the_quick_solution_lasts()
  resume("StartSave", { currentMaze = "DiamondReplaceMaze" })
  hints.quick_solution()
  go("T_ToThe1Door", "T_ToTheCrossroad")
  save_and_relaunch("crossroad")
  collisions()
  back_to("NoCollider")
  assert(door_height() == 36 and near(lid_angle("WrongRock"), 130) and near(lid_angle("RightRock"), 127.6))
  look_into("WrongRock")
  items.take("Dimond(WrongRock)")
  back_to("NoCollider")
  go("T_ToThe1Door", "T_ToTheCrossroad")
  walking.expect_clear_ways()
end

function cases.the_way_back_from_the_pond_ends_at_the_start()
  resume("StartSave")
  set("Rig.position", get("WayPoint_ToTheWaterStart.position"))
  set("RotateCam.lastCollider", "T_ToTheWaterStart")
  set("RotateCam.backShouldWork", true)
  back_to("NoCollider")
  assert(near(get("Rig.position.x"), 0) and not get("backON.active"))
  go("T_ToTheLever1")
end

run_cases(cases)
