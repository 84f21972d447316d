-- The components that polish the scenes, where the world has them.
local photo = require "playthrough.support.photo"
local resume = require "game.support.resume"
local start = require "game.photo.support.start"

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

-- A photo button darkens under the finger and fades back.
start()
photo.enter_picture_mode()
hold("T_TakeAPicture", 0.6)
assert(math.abs(get("T_TakeAPicture.Image.color")[1] - 0.71) < 0.05)
wait(1)
assert(math.abs(get("T_TakeAPicture.Image.color")[4] - 0.749) < 0.01)

-- The mine's scanners answer a player who walks by.
resume("DungeonDescentSave")
local function scanned()
  for number = 1, 3 do
    if get(("RotateCam.dungeonDescentScannersAS.%d.Head.Beam.Animator.state"):format(number)) == "ObjectScan" then return true end
  end
end
wait(5)
assert(not scanned())
back()
settle()
tap("T_DungeonDescentElevatorEnter")
wait_until(scanned, 10)
