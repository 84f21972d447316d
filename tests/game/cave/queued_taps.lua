-- A marker that is tapped on the way to its fork is walked to on arrival, and items can be handled there.
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

-- Goes on to `fork` and from there, each time by a queued tap, to each of its `ways`.
local function queue(fork, ways)
  local from = get("RotateCam.lastCollider")
  for _, way in ipairs(ways) do
    tap(fork)
    wait_until(function() return pcall(tap, way) end, 10)
    assert(get("RotateCam.onWayCollider") == way, way .. " was not queued")
    wait_until(function() return get("RotateCam.lastCollider") == way end, 20)
    settle()
    assert(get("RotateCam.itemActionsAllowed"), way)
    walking.back_to(from)
  end
  walking.go(fork)
end

resume("MountainCaveSave")
walking.back_to("T_MountainCaveStart")
queue("T_MountainCaveFork", { "T_MountainCaveCages", "T_MountainCaveBigElevator", "T_MountainCaveSecondPart" })
queue("T_MountainCaveSecondPart", { "T_MountainCaveCrystalKinds", "T_MountainCaveThirdPart" })
queue("T_MountainCaveSecondPartRight", { "T_MountainCavePickaxeMaze", "T_RedDiamondLocation" })
walking.back_to("T_MountainCaveSecondPart")
queue("T_MountainCaveThirdPart", { "T_MountainCaveMines", "T_MountainCaveFourthPart" })
queue("T_MountainCaveFourthPart", { "T_MountainCaveController", "T_MountainCaveThirdMinigame" })
