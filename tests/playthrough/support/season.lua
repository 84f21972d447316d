-- Working the season machine, by touch.
local walking = require "playthrough.support.walking"

local season = {}

-- By step, the corner of the dial at which the hand's glowing tip points: ❄1, ☘1, ☘2 and ❄2.
local corners = { { -1, 1 }, { 1, 1 }, { 1, -1 }, { -1, -1 } }

-- At the selector: the step that its hand shows.
function season.step()
  local hand = assert(seen("SeasonHand"), "the selector's hand is out of sight")
  for index, corner in ipairs(corners) do
    local tip = seen("SeasonHand", hand.x + corner[1] * 0.3 * hand.width, hand.y + corner[2] * 0.3 * hand.height)
    if tip and tip.color[1] + tip.color[2] > 1.6 then return index - 1 end
  end
  error("the selector's hand shows no step")
end

-- At the selector; `side` is "Left" or "Right".
function season.turn(side)
  tap("SeasonSelector" .. side .. "Button")
  wait(2.2)
end

-- At the selector: turns at least once, since the doors open only after a turn.
function season.turn_to(step)
  repeat
    season.turn((step - season.step()) % 4 == 3 and "Left" or "Right")
  until season.step() == step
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

-- What the colours on the wheels look like, as drawn, with the dark filter and the wheel's face between the filters.
local paint = { Dark = { 0.19, 0.2, 0.24 }, Face = { 0.08, 0.09, 0.12 }, Red = { 1, 0.16, 0.13 },
                Green = { 0.13, 0.82, 0.25 }, Blue = { 0.16, 0.28, 1 }, Cyan = { 0.19, 0.94, 0.97 },
                Yellow = { 1, 0.94, 0.19 }, Orange = { 1, 0.52, 0.06 }, Purple = { 0.69, 0.25, 0.97 } }

local function colour_of(shown)
  local nearest, distance = nil, math.huge
  for name, colour in pairs(paint) do
    local d = 0
    for channel = 1, 3 do d = d + (shown.color[channel] - colour[channel]) ^ 2 end
    if d < distance then nearest, distance = name, d end
  end
  return nearest
end

-- Where a wheel stands, from the colours along a line through the spot under its arrow: the filter whose colour
-- lies nearest the arrow, and how far its middle is from it. `filters` are the wheel's colours, clockwise from the
-- dark one.
local function wheel_yaw(wheel, filters)
  local face = assert(seen(wheel), wheel .. " is out of sight")
  local arrow_x, arrow_y = face.x + 15, face.y + 0.4 * face.height
  local colours = {}
  for offset = -100, 100, 10 do
    local shown = seen(wheel, arrow_x + offset, arrow_y)
    colours[#colours + 1] = { offset = offset, name = shown and colour_of(shown) or "Face" }
  end
  -- A figure on a filter, or its edge, is a speck of another colour.
  for index = 2, #colours - 1 do
    local before, after = colours[index - 1].name, colours[index + 1].name
    if before == after then colours[index].name = before end
  end
  local nearest
  local first = 1
  for index = 2, #colours + 1 do
    if not colours[index] or colours[index].name ~= colours[first].name then
      local middle = (colours[first].offset + colours[index - 1].offset) / 2
      local wide = index - first >= 4 and colours[first].name ~= "Face"
      if wide and (not nearest or math.abs(middle) < math.abs(nearest.middle)) then
        nearest = { name = colours[first].name, middle = middle }
      end
      first = index
    end
  end
  assert(nearest, wheel .. " shows no filter")
  local filter = 0
  for number, name in ipairs(filters) do
    if name == nearest.name then filter = number end
  end
  assert(filter > 0 or nearest.name == "Dark", wheel .. " shows a colour that it has not")
  -- The filters' middles lie about 180 pixels from the wheel's hub.
  return -45 * filter + math.deg(nearest.middle / 180)
end

-- Which way the gun looks, from the numbered crystals in sight: the crystals stand a seventh of a turn apart, the one
-- ahead shows in the middle of the screen, and one aside as far from it as the view's lens, of about 1150 pixels,
-- puts it.
local function gun_yaw(crystals)
  for number, crystal in ipairs(crystals) do
    local shown = seen(crystal)
    if shown then return (number - 1) * 360 / 7 + math.deg(math.atan((534 - shown.x) / 1150)) end
  end
  error("no crystal is in sight")
end

local function gun(wheel, handle, button, filters, crystals)
  local self = {}

  -- The filters and the crystals are numbered alike, clockwise; filter 0 is the dark one.
  function self.choose(filter)
    drag_to(wheel, function() return wheel_yaw(wheel, filters) end, -45 * filter)
  end

  function self.aim(crystal)
    drag_to(handle, function() return gun_yaw(crystals) end, (crystal - 1) * 360 / 7)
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

-- The wheels' colours and the crystals, as numbered on them.
season.nature_gun = gun("NatureColourWheel", "NatureLaserGun", "SeasonGunButton",
  { "Blue", "Orange", "Green", "Red", "Purple", "Yellow", "Cyan" },
  { "RedSeasonCrystal", "YellowSeasonCrystal", "CyanSeasonCrystal", "BlueSeasonCrystal", "GreenSeasonCrystal",
    "PurpleSeasonCrystal", "OrangeSeasonCrystal" })
season.winter_gun = gun("WinterColourWheel", nil, "SeasonGunButton2",
  { "Cyan", "Purple", "Orange", "Green", "Yellow", "Red", "Blue" },
  { "BlueCrystal", "CyanCrystal", "PurpleCrystal", "GreenCrystal", "YellowCrystal", "RedCrystal", "OrangeCrystal" })

function season.warm_up_nature_gun()
  tap("NatureLaserGun")
  wait(2.1)
end

-- The solutions by hand, by the selector's step. Each begins and ends at T_InSeasonMachine.
season.solutions = {}

-- Turns the view until the centre's board stands in the middle of the screen, whole: by a step at a time while it is
-- out of sight, one way and then the other, and then by as far as it stands aside, since a drag moves what is seen by
-- about 1.66 times its length.
local function face_the_centre()
  local way = 1
  for look = 1, 16 do
    local gems = seen("SeasonOrderGem")
    if gems and math.abs(gems.x - 540) < 80 then return gems end
    if look == 6 then way = -1 end
    drag(nil, gems and (540 - gems.x) * 0.6 or way * 200, 0)
    settle()
  end
  error("the order in the centre is out of sight", 2)
end

-- The colours in the centre of a button puzzle, left to right, as the crystals are numbered.
local function order_in_the_centre()
  local gems = face_the_centre()
  local parts = gems.parts or { gems }
  table.sort(parts, function(a, b) return a.x < b.x end)
  local colours = {}
  for number, gem in ipairs(parts) do colours[number] = colour_of(seen("SeasonOrderGem", gem.x, gem.y)) end
  return colours
end

-- Under each crystal, by its number, stand a button for each colour that it can take, named by this stem and the
-- colour.
season.solutions[0] = function()
  local order = order_in_the_centre()
  for number, stem in ipairs { "WZ_LL3_", "WZ_LL2_", "WZ_LL_", "WZ_RR_", "WZ_RR2_", "WZ_RR3_" } do
    press(stem .. order[number])
  end
end

season.solutions[1] = function()
  season.warm_up_nature_gun()
  for crystal = 1, 7 do season.nature_gun.shoot(crystal, crystal) end
end

season.solutions[2] = function()
  walking.go("T_TheCenter")
  local order = order_in_the_centre()
  walking.back_to("T_InSeasonMachine")
  walking.go("T_LeftButtons")
  press("NZ2_LL_" .. order[1], "NZ2_LR_" .. order[2])
  walking.back_to("T_InSeasonMachine")
  walking.go("T_RightButtons")
  press("NZ2_RL_" .. order[3], "NZ2_RR_" .. order[4])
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
