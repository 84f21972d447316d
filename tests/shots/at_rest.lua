-- A first arrival is photographed once the view has come to rest, also where a save machine turns it slowly round to
-- its diamond holder. The argument is the folder given to --shots.
local resume = require "game.support.resume"
local folder = assert(arg[1], "the folder of the pictures")

local function holder_picture()
  local listing = assert(io.popen(("ls '%s'"):format(folder:gsub("'", "'\\''"))))
  local found = listing:read("a"):match("[^\n]*%-CrossroadDiamonds%.png")
  listing:close()
  return found
end

resume("CrossroadSave")
tap("T_CrossroadDiamonds")
local yaw
for _ = 1, 60 * 20 do
  wait(1 / 60)
  if holder_picture() then
    yaw = get("RotateCam.angle")
    break
  end
end
assert(yaw, "the holder was not photographed")
wait(5)
local turned = (get("RotateCam.angle") - yaw + 180) % 360 - 180
assert(math.abs(turned) < 1, ("the view turned %.1f degrees after the picture"):format(turned))
