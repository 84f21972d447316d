-- The stagger starts only once the view is at yaw 0, and gives the rig back where it took it.
local resume = require "game.support.resume"

resume("Explosion", {}, "EndScene")
local start = get("Rig.position")

call("RotateCam.CamToZero")
wait(0.2)
assert(math.abs(get("Rig.euler.y") - 135) < 0.01 and get("RotateCam.enabled"))

for _ = 1, 20 do
  if not get("RotateCam.enabled") then break end
  call("RotateCam.CamToZero")
  wait(0.05)
end
wait(2)
assert(not get("RotateCam.enabled") and get("Rig.position.y") < start[2] - 1)

settle()
assert(get("RotateCam.shouldRotate1") and get("Rig.parent") == "MainCharacter")
for axis = 1, 3 do assert(math.abs(get("Rig.position")[axis] - start[axis]) < 0.01) end
