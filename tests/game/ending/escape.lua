-- The way through the wreck: its order, its sounds and glows, and the last elevator.
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local function audible()
  local numbers = {}
  for n = 1, 12 do
    if get(("endingLava%dAS.volume"):format(n)) > 0 then numbers[#numbers + 1] = n end
  end
  return table.concat(numbers, " ")
end

resume("Explosion", {}, "EndScene")
collisions()
walking.expect_at("T_EndingStart")
assert(math.abs(get("Rig.euler.y") - 270) < 0.01)

-- The ride hides the interface with its menu, brings a fit of the sickness, and gives the interface back on the far shore.
tap("T_EndingPlatform")
wait(1)
tap("PauseButton")
wait_until(function() return get("Sickness.Animator.state") == "IllnesAnim1" end, 10)
walking.expect_at("T_EndingPlatform2")
assert(not get("canvas.active") and not get("GalleryViewMode.inGallery") and not get("RotateCam.startSoundForward"))
settle()
walking.expect_at("T_EndingPlatform3")
assert(get("canvas.active") and audible() == "2")

for _, leg in ipairs {
  { "MountainCave", "3", "FB_mountainCaveLava1" }, { "MountainCave2", "4" }, { "MountainCave3", "5", "FB_mountainCaveRed1" },
  { "4", "6", "FB_lava4" }, { "5", "7", "FB_lava6" }, { "6", "8", "FB_red3" }, { "7", "8", "FB_lava7" },
  { "8", "9", "FB_lava10" }, { "9", "10", "FB_green1" }, { "10", "11" }, { "11", "12", "FB_drone5" }, { "12", "12" },
} do
  local marker, lava, glow = "T_Ending" .. leg[1], leg[2], leg[3] and leg[3] .. ".Glow.active"
  assert(not (glow and get(glow)), marker .. " glows too early")
  tap(marker)
  wait(1)
  assert(not table.concat(tappable(), " "):find("T_"), "a marker answers on the way to " .. marker)
  settle()
  walking.expect_at(marker)
  assert(audible() == lava, marker .. " leaves the lava at " .. audible())
  assert(not glow or get(glow), marker .. " does not glow")
end

-- The button needs the engine.
walking.go("T_LastElevator")
tap("Button")
wait(1)
assert(get("RotateCam.enabled"), "the elevator left without an engine")
walking.back_to("T_Ending12")
walking.go("T_Lava", "T_LastEngine")
items.take("LastEngine(LE)")
walking.back_to("T_Ending12")
walking.go("T_LastElevator")
items.use("lastEngine", "RP_EngineToLastElevator")
assert(get("elevatorScreen.material.name") == "last_lift_powered" and not get("redBloom.active"))

-- Pressed on the way in, it still sets the player down in the right place.
walking.back_to("T_Ending12")
tap("T_LastElevator")
wait(1.4)
tap("Button")
assert(get("RotateCam.onTheWay") and not get("RotateCam.enabled"))
settle()
walking.expect_at("T_CorridorStart")
for axis, wanted in ipairs(get("WayPoint_ToCorridorStart.position")) do
  assert(math.abs(get("Rig.position")[axis] - wanted) < 0.01)
end
assert(get("canvas.active") and not get("Inventory1Button.active") and not get("storm.active"))
walking.go("T_BlueDoor")
walking.expect_clear_ways()
