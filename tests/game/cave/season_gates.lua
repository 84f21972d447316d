-- To each season zone and back to the teleporter.
local resume = require "game.support.resume"
local teleporter = require "playthrough.support.teleporter"
local walking = require "playthrough.support.walking"

for _, zone in ipairs { "NatureZone", "WinterZone" } do
  resume("Teleporter", { [zone .. "Unlocked"] = true })
  teleporter.travel(zone)
  assert(get("RotateCam.raycastCheckOptimization") == zone and get("RotateCam.cam.euler.y") == 270)

  set("SaveManager.lastScreenActivated", true)
  tap("T_" .. zone .. "Exit")
  assert(stored("LastScreenActivated"), "leaving did not save")
  settle()
  assert(scene() == "Base")
  walking.expect_at("T_MountainTeleportElevatorUp")
end
