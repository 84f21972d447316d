-- The components that polish the scenes, where the world has them.
local resume = require "game.support.resume"

store("FirstTime", false)
launch()
load_scene("Main Menu")
wait(6)
assert(not get("SmoothStart.startSmooth"))

resume("CrossroadSave")
set("T_PictureMode.active", true)
wait(0.1)
assert(get("T_PictureMode.localPosition.x") == 16)

-- The haze is strongest when the view is straight at the sun.
set("RotateCam.enabled", false)
local finder = get("SunFinder.euler")
for _, case in ipairs { { off = 0, alpha = 0.5 }, { off = -20, alpha = 0.3 }, { off = 180, alpha = 0 } } do
  set("cam.euler", { case.off == 0 and finder[1] or 0, finder[2] + case.off, 0 })
  wait(0.1)
  assert(math.abs(get("SunHaze.alpha") - case.alpha) < 0.01, case.off)
end

-- A photo gets the glare that the screen has.
call("sunImpactAnim.Play", "Glare")
wait(0.6)
assert(get("SunImpactScreenShot.color")[4] > 0.4 and get("SunImpactHolderScreenShot.localPosition.x") < 400)
