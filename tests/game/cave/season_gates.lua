-- To each season zone and back to the teleporter. Leaving saves what was done there, and keeps what was stored before.
local nature = require "playthrough.support.nature_zone"
local resume = require "game.support.resume"
local teleporter = require "playthrough.support.teleporter"
local walking = require "playthrough.support.walking"
local winter = require "playthrough.support.winter"

for zone, done in pairs {
  NatureZone = { key = "NatureZonePillar1Pos", value = 0, act = function()
    walking.go("T_NatureZoneOverview", "T_NatureZoneFork")
    nature.set_pillar(1, 0)
  end },
  WinterZone = { key = "WinterZoneTiming1MazeCompleted", value = true, act = function()
    winter.go_to("Buttons1")
    winter.solve_sliders(1)
  end },
} do
  resume("Teleporter", { [zone .. "Unlocked"] = true, LastScreenActivated = true })
  teleporter.travel(zone)
  assert(get("RotateCam.raycastCheckOptimization") == zone and get("RotateCam.cam.euler.y") == 270)

  done.act()
  assert(stored(done.key) ~= done.value, zone .. ": the store had it before the player left")
  walking.back_to("T_" .. zone .. "Start")
  tap("T_" .. zone .. "Exit")
  assert(stored(done.key) == done.value, zone .. ": leaving did not save " .. done.key)
  assert(stored("LastScreenActivated"), zone .. ": leaving lost the power of the cave's final door")
  settle()
  assert(scene() == "Base")
  walking.expect_at("T_MountainTeleportElevatorUp")
end
