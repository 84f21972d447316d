-- Aiming, colours and shots of the two laser guns.
local hall = require "game.season.support.hall"
local season = require "playthrough.support.season"
local walking = require "playthrough.support.walking"

local function turned(yaw) return math.abs((yaw + 180) % 360 - 180) > 1 end
local function nature(field) return get("SeasonLaserGun." .. field) end
local function winter(field) return get("SeasonLaserGunWinter." .. field) end

hall.start_inside(1)
drag("NatureLaserGun", 200, 0)
assert(not turned(nature("laserGun.euler.y")), "the gun turns before it is warm")
wait(2)

tap("SeasonGunButton")
assert(nature("color") == "dark" and nature("shootAnim.state") == "New State", "a dark gun fires")
wait(0.5)

-- The view turns with the gun, and the wheel keeps its colour meanwhile.
season.nature_gun.choose(2)
season.nature_gun.aim(3)
assert(math.abs(get("RotateCam.cam.euler.y") - nature("laserGun.euler.y")) < 0.1)
drag("NatureColourWheel", 30, 0)
assert(nature("color") == "orange")
tap("SeasonGunButton")
wait(0.2)
assert(not get("backON.active"), "the player can leave during a shot")
wait(0.6)
assert(nature("cyanCrystalColor") == "orange" and get("backON.active"))

drag("NatureColourWheel", 135, 0)
assert(nature("color") == "dark", "there is no gap between two filters")

-- The gun lets go of the player, who comes back to it as it was left.
walking.back_to("T_SeasonMachine")
assert(not nature("activate") and not turned(get("RotateCam.cam.euler.y")))
walking.go("T_InSeasonMachine")
assert(nature("activate") and math.abs(get("RotateCam.cam.euler.y") - nature("laserGun.euler.y")) < 0.1)

-- One shot hits one thing: the red ice, and only then the two crystals behind it.
hall.start_inside(3)
season.winter_gun.shoot(2, 2)
assert(not winter("redBroken") and winter("cyanCrystalColor") == "cyan")
season.winter_gun.shoot(2, 6)
assert(winter("redBroken") and winter("cyanCrystalColor") == "cyan")
season.winter_gun.shoot(3, 6)
assert(winter("purpleCrystalColor") == "red")

-- Nothing changes the red crystal.
season.winter_gun.shoot(5.85, 3)
season.winter_gun.shoot(6.15, 2)
season.winter_gun.shoot(6, 1)
assert(winter("orangeBroken") and winter("purpleBroken") and winter("redCrystalColor") == "red")

-- Broken ice stays broken while the machine turns away and back.
walking.back_to("T_SeasonMachine")
assert(get("RotateCam.shouldRotate1"), "the wheel under the back control has kept the view")
walking.go("T_SeasonSelector")
season.enter(3)
season.winter_gun.shoot(2, 2)
assert(winter("cyanCrystalColor") == "purple")
