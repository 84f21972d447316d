-- Working the season machine, by touch.
local walking = require "playthrough.support.walking"

local season = {}

local function machine(field) return get("SeasonCrystalChoose." .. field) end

-- At the selector; `side` is "Left" or "Right".
function season.turn(side)
  tap("SeasonSelector" .. side .. "Button")
  wait(2.2)
end

-- At the selector: turns at least once, since the doors open only after a turn.
function season.turn_to(step)
  repeat
    season.turn((step - machine("stepRef")) % 4 == 3 and "Left" or "Right")
  until machine("stepRef") == step
end

-- From the selector into the puzzle at that step.
function season.enter(step)
  season.turn_to(step)
  walking.back_to("T_SeasonMachine")
  walking.go("T_InSeasonMachine")
end

local function press(...)
  for _, button in ipairs { ... } do
    tap(button)
    wait(0.4)
  end
end

local degrees_per_pixel, first_move = 0.2, 25

-- Drags until `yaw()` is within a few degrees of the goal. Sideways there is room for a short drag only.
local function drag_to(handle, yaw, goal)
  for _ = 1, 12 do
    local left = (goal - yaw() + 180) % 360 - 180
    if math.abs(left) < 3.5 then return end
    local pixels = math.max(-300, math.min(300, left / degrees_per_pixel))
    if handle then
      drag(handle, pixels + (pixels > 0 and first_move or -first_move), 0)
    else
      drag(nil, -pixels, 0)
    end
    wait(0.1)
  end
  error(("%s does not turn to %d degrees"):format(handle or "the view", math.floor(goal)), 2)
end

local function gun(class, wheel, handle, button)
  local self = {}

  -- The filters and the crystals are numbered alike, clockwise; filter 0 is the dark one.
  function self.choose(filter)
    drag_to(wheel, function() return get(wheel .. ".localEuler.y") end, -45 * filter)
  end

  function self.aim(crystal)
    drag_to(handle, function() return get(class .. ".laserGun.euler.y") end, (crystal - 1) * 360 / 7)
  end

  function self.fire()
    tap(button)
    wait(0.8)
  end

  function self.shoot(crystal, filter)
    self.aim(crystal)
    self.choose(filter)
    self.fire()
  end

  return self
end

season.nature_gun = gun("SeasonLaserGun", "NatureColourWheel", "NatureLaserGun", "SeasonGunButton")
season.winter_gun = gun("SeasonLaserGunWinter", "WinterColourWheel", nil, "SeasonGunButton2")

function season.warm_up_nature_gun()
  tap("NatureLaserGun")
  wait(2.1)
end

-- The solutions by hand, by the selector's step. Each begins and ends at T_InSeasonMachine.
season.solutions = {}

season.solutions[0] = function()
  press("WZ_LL3_Orange", "WZ_LL2_Cyan", "WZ_LL_Green", "WZ_RR_Yellow", "WZ_RR2_Blue", "WZ_RR3_Purple")
end

season.solutions[1] = function()
  season.warm_up_nature_gun()
  for crystal = 1, 7 do season.nature_gun.shoot(crystal, crystal) end
end

season.solutions[2] = function()
  walking.go("T_TheCenter")
  walking.back_to("T_InSeasonMachine")
  walking.go("T_LeftButtons")
  press("NZ2_LL_Blue", "NZ2_LR_Cyan")
  walking.back_to("T_InSeasonMachine")
  walking.go("T_RightButtons")
  press("NZ2_RL_Purple", "NZ2_RR_Orange")
  walking.back_to("T_InSeasonMachine")
end

season.solutions[3] = function()
  local filter_for_the_ice = { [1] = 1, [2] = 6, [4] = 7, [5] = 4, [7] = 5 }
  for _, crystal in ipairs { 1, 2, 3, 4, 5, 7 } do
    if filter_for_the_ice[crystal] then season.winter_gun.shoot(crystal, filter_for_the_ice[crystal]) end
    season.winter_gun.shoot(crystal, crystal)
  end
end

return season
