-- To each season zone and back to the teleporter.
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

for _, zone in ipairs { "NatureZone", "WinterZone" } do
  resume("Teleporter", { [zone .. "Unlocked"] = true })
  tap("ToThe" .. zone)
  wait_until(function() return scene() == zone end, 5)
  settle()
  walking.expect_at("T_" .. zone .. "Start")
  assert(get("RotateCam.raycastCheckOptimization") == zone and get("RotateCam.cam.euler.y") == 270)

  set("SaveManager.lastScreenActivated", true)
  tap("T_" .. zone .. "Exit")
  assert(stored("LastScreenActivated"), "leaving did not save")
  settle()
  assert(scene() == "Base")
  walking.expect_at("T_MountainTeleportElevatorUp")
end
