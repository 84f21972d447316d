-- Taps made on the way.
local can_tap = require "game.support.can_tap"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local function standing_at(viewpoint, look)
  settle()
  walking.expect_at(viewpoint)
  local eye, target = get("Rig.position"), get(look .. ".position")
  for axis = 1, 3 do assert(math.abs(eye[axis] - target[axis]) < 0.01, "the eye is not at " .. look) end
end

-- A tap on the next marker waits for the arrival, and is then walked once.
resume("StartSave", { Door1Opened = true })
tap("T_ToThe1Door")
wait(0.4)
tap("T_ToTheCrossroad")
assert(get("RotateCam.onWayCollider") == "T_ToTheCrossroad")
walking.expect_at("T_ToThe1Door")
standing_at("T_ToTheCrossroad", "WayPoint_ToTheCrossroad")

-- A walk never replays itself, though this arrival keeps any tap.
tap("T_ToTheCrossroadCenter")
assert(get("RotateCam.onWayCollider") == "NO")
wait_until(function() return not get("RotateCam.onTheWay") end, 10)
wait(0.1)
assert(not get("RotateCam.onTheWay"))

-- A first step tapped on the way back leaves the viewpoint alone until it is walked.
resume("StartSave")
walking.go("T_ToThe1Door")
back()
wait(1)
tap("T_ToTheLever1")
assert(get("RotateCam.onTheWay"))
walking.expect_at("NoCollider")
standing_at("T_ToTheLever1", "WayPoint_ToTheLever1")

-- The closed door lets no tap through, and its marker stays dark.
resume("StartSave")
walking.go("T_ToThe1Door")
assert(not can_tap("T_ToTheCrossroad"))

-- The ways back over the bridge, from the crossroad's machine and out of the temple mark the queue empty with
-- "NoCollider". A tap on their way is queued over the mark all the same, and walked on arrival.
local function at_the_crossroad(...)
  local way = { ... }
  return function()
    resume("CrossroadSave")
    walking.back_to("T_ToTheCrossroad")
    walking.go(table.unpack(way))
  end
end

for from, case in pairs {
  T_ToTheBridge = { start = at_the_crossroad("T_ToTheBridge"), to = "T_ToTheCrossroad", next = "T_ToTheTemple" },
  AfterBridge = { start = function()
    resume("AfterBridgeSave")
    walking.back_to("AfterBridge")
  end, to = "T_ToTheCrossroad" },
  T_ToTheCrossroadCenter = { start = function() resume("CrossroadSave") end, to = "T_ToTheCrossroad",
                             next = "T_ToTheTemple" },
  T_ToTheTemple = { start = at_the_crossroad("T_ToTheTemple"), to = "T_ToTheCrossroad" },
  T_InTheTemple = { start = at_the_crossroad("T_ToTheTemple", "T_InTheTemple"), to = "T_ToTheTemple" },
} do
  case.start()
  walking.expect_at(from)
  back()
  assert(get("RotateCam.onWayCollider") == "NoCollider", from .. " leaves the queue as " .. get("RotateCam.onWayCollider"))
  if case.next then
    wait_until(function() return pcall(tap, case.next) end, 20)
    assert(get("RotateCam.onWayCollider") == case.next, case.next .. " was not queued on the way back from " .. from)
  end
  settle()
  walking.expect_at(case.next or case.to)
end
