-- The walks that differ when their tap has had to wait: each still ends where a plain tap does, with a way back.
local land = require "playthrough.support.after_bridge"
local resume = require "game.support.resume"
local run_cases = require "game.support.run_cases"
local start = require "game.control_room.support.start"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function towards(marker) return function() tap(marker) end end

local function in_the_land(...)
  local way = { ... }
  return function()
    resume("AfterBridgeSave", { SecondHouseDoorOpened = true, CaveDoorsOpened = true })
    land.visit(table.unpack(way))
  end
end

-- After `start`, `approach` begins a walk to the viewpoint from which the marker is reached.
local replays = {
  T_GreenPower = { start = in_the_land("T_LaserRight"), approach = back },
  T_AfterBridge2 = { start = in_the_land("T_LaserRight"), approach = back },
  T_SecondHouseEnter = { start = in_the_land("T_AfterBridge2", "T_AfterBridgeEndWays", "T_SecondHouse", "T_SecondHouseEnter"),
                         approach = back, no_items = true },
  T_SecondHouseHint = { start = in_the_land("T_AfterBridge2", "T_AfterBridgeEndWays", "T_SecondHouse"),
                        approach = towards "T_SecondHouseEnter" },
  T_MountainCaveStart = { start = in_the_land("T_AfterBridge2", "T_AfterBridgeEndWays", "T_CaveDoors"),
                          approach = towards "T_CaveEnter" },
  T_NurseryGeneratorRoom = { approach = towards "T_NurseryTreeBridge", start = function()
    resume("NurserySave", { NurseryTreeMazeCompleted = true, firstStairPosition = "FirstStair",
                            secondStairPosition = "SecondStair", thirdStairPosition = "ThirdStair" })
    back_to("T_NurseryBigFork")
    go("T_NurseryStairs", "T_NurseryUpperPart")
  end },
  T_LastFloorLong = { approach = back, start = function()
    resume("ThreePortalsSave")
    back_to("T_SecondFakeLadderMazeRight")
    go("T_LastFloorRedPortal")
  end },
  T_PortalsExitElevator = { approach = back, start = function()
    resume("PortalsExitElevator")
    go("T_PortalsExitElevator")
  end },
  -- Its replay keeps the tap's limits, which face the speakers.
  T_ControlRoomSpeakers = { approach = back, start = function()
    start.in_cabin()
    go("T_ControlRoomScanner")
  end },
}

local function view() return { get("Rig.position"), get("RotateCam.yawLimitMin"), get("RotateCam.yawLimitMax") } end

local cases = {}
for marker, replay in pairs(replays) do
  cases[marker] = function()
    replay.start()
    replay.approach()
    local fork = get("RotateCam.lastCollider")
    wait_until(function() return pcall(tap, marker) end, 20)
    assert(get("RotateCam.onWayCollider") == marker, "it was not queued")
    wait_until(function() return get("RotateCam.lastCollider") == marker end, 20)
    settle()
    assert(get("RotateCam.itemActionsAllowed") == not replay.no_items, "item actions")
    local queued = view()

    back_to(fork)
    go(marker)
    local plain = view()
    for axis, at in ipairs(plain[1]) do assert(math.abs(at - queued[1][axis]) < 0.01, "it ends elsewhere") end
    assert(plain[2] == queued[2] and plain[3] == queued[3],
      ("it turns within %g..%g, where a plain tap turns within %g..%g"):format(queued[2], queued[3], plain[2], plain[3]))
  end
end
run_cases(cases)
