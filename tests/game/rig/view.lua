-- Dragging the view, its limits, and the blend of a walk.
local resume = require "game.support.resume"

local function yaw() return get("RotateCam.betterAngle") end

-- Drags across the screen far enough to turn the view by so many degrees, the world's sensitivity as it is.
local function turn_by(degrees) drag(nil, -degrees / get("RotateCam.sensitivity"), 0) end

local function near(actual, expected, what)
  assert(math.abs(actual - expected) < 0.5, ("%s: %s instead of %s"):format(what, actual, expected))
end

-- preset, zone, the yaw to start from, the turn that the drag asks for, and the yaw that it leaves
for _, case in ipairs {
  { 1, "Start", 0, 105, 90 },
  { 1, "Start", 0, -105, 280 },
  { 7, "Start", 300, 80, 340 },
  { 7, "Start", 250, -80, 200 },
  { 13, "AfterBridge", 0, 60, 22 },
  { 13, "Start", 0, 65, 60 }, -- another zone's preset does not hold
  { 201, "Start", 0, 65, 60 },
} do
  local preset, zone, from, degrees, expected = table.unpack(case)
  resume("StartSave")
  set("RotateCam.raycastCheckOptimization", zone)
  set("RotateCam.rotatePref", preset)
  for _, field in ipairs { "rotation.y", "oldRotation.y" } do set("RotateCam." .. field, from) end
  wait(0.1)
  turn_by(degrees)
  wait(0.1)
  local slack = (expected == 60) and 5 or 0 -- an unclamped drag may end a step further
  assert(math.abs(yaw() - expected) <= slack + 0.5, ("preset %d in %s leaves yaw %s"):format(preset, zone, yaw()))
end

-- Near the edge of its range the view slows, so that the edge is felt before it is reached; away from it, it does not.
for _, case in ipairs { { 84, 10, 85, 89.5 }, { 84, -20, 63.5, 64.5 }, { 30, 20, 49.5, 50.5 } } do
  local from, degrees, least, most = table.unpack(case)
  resume("StartSave")
  set("RotateCam.rotatePref", 1)
  for _, field in ipairs { "rotation.y", "oldRotation.y" } do set("RotateCam." .. field, from) end
  wait(0.1)
  turn_by(degrees)
  wait(0.1)
  assert(yaw() >= least and yaw() <= most, ("a turn of %d from %d leaves yaw %s"):format(degrees, from, yaw()))
end

-- Outside the destination's range the view turns only toward it.
resume("StartSave")
set("RotateCam.minRotation", 40)
set("RotateCam.lockRotation", true)
turn_by(-40)
wait(0.1)
near(yaw(), 0, "away from the range")

-- A walk of no length takes its target's rotation.
resume("StartSave")
set("WayPoint_ToThe1Door.position", get("Rig.position"))
set("WayPoint_ToThe1Door.localEuler", { 0, 20, 0 })
tap("T_ToThe1Door")
settle()
near(yaw(), 20, "after a walk of no length")
