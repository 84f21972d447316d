-- The intro plays again until it has once been seen to its end.
local function start()
  launch()
  wait_until(function() return scene() == "Base" end, 10)
  wait(3)
  return not get("RotateCam.enabled")
end

assert(start(), "no intro on the first run")
assert(start(), "an interrupted intro counts as seen")
settle()
assert(stored("FirstTime") == false and get("Rig.position.z") == -14 and get("MusicBox.active"))
