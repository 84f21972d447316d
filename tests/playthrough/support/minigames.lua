-- Plays the cave's minigames by touch, watching the obstacles through the glass as a player would. The play field
-- runs from z = 21 at the left of the glass to -21 and from y = -13.5 at its foot to 18.5; a step is 3.58 across and
-- a lane 4.18 up. The figure starts in column 0 and lane 0, and is drawn on the glass; it goes where it is sent.
local minigames = {}

local lane_height, column_width, first_column = 4.18, 3.58, 17.94

function minigames.press(direction, times)
  for _ = 1, times or 1 do
    tap("Button" .. direction .. "Holder")
    wait(0.34)
  end
end

-- The game's state: its lane, its column, and where its glass is on the screen.
local function begin(game)
  -- The start screen fills the glass; a running game leaves much of it as dark as what is behind.
  local glass = assert(seen(game:lower() .. "MinigameScript"), "the " .. game .. " minigame's glass is out of sight")
  tap("WorldButton_" .. game .. "MiniGame")
  return { game = game, lane = 0, column = 0, glass = glass }
end

-- The field's y and z of a point of the screen.
local function field_y(play, y) return (y - play.glass.y + play.glass.height / 2) * 32 / play.glass.height - 13.5 end
local function field_z(play, x) return 21 - (x - play.glass.x + play.glass.width / 2) * 42 / play.glass.width end
local function column_at(play, x) return math.floor((first_column - field_z(play, x)) / column_width + 0.5) end
local function lane_y(lane) return lane * lane_height - 0.28 end

local function change_lane(play, lane)
  local by = lane - play.lane
  minigames.press(by > 0 and "Up" or "Down", math.abs(by))
  play.lane = lane
end

local function step(play, columns)
  minigames.press("Right", columns)
  play.column = play.column + columns
end

-- The lane of the gap between the two blocks of a wall.
local function gap_lane(play, wall)
  assert(wall.parts and #wall.parts == 2, "a wall shows as two blocks")
  local low, high = wall.parts[1], wall.parts[2]
  if low.y > high.y then low, high = high, low end
  local gap = field_y(play, (low.y + low.height / 2 + high.y - high.height / 2) / 2)
  return math.floor((gap + 0.28) / lane_height + 0.5)
end

-- Steps through the column of a swinging block just as it clears the figure's lane, moving away. It looks every
-- tenth of a second, and once the block is leaving the lane it reckons from its speed when it will be clear.
local function cross(play, block)
  local lane = lane_y(play.lane)
  local function gap() return math.abs(field_y(play, assert(seen(block), block .. " went out of sight").y) - lane) end
  local before = gap()
  for _ = 1, 100 do
    wait(0.1)
    local now = gap()
    local clear_in = now < 6 and now > before and (6 - now) / (now - before) * 0.1 or math.huge
    if now >= 6 and before < 6 or clear_in < 0.1 then
      if clear_in < 0.1 then wait(clear_in) end
      step(play, 2)
      return
    end
    before = now
  end
  error(block .. " never cleared the figure's lane")
end

-- Looks five times a second, as looking costs a picture each time.
local function look_until(holds, seconds)
  for _ = 1, seconds * 5 do
    if holds() then return end
    wait(0.2)
  end
  error("timed out after " .. seconds .. " s", 2)
end

local function expect_won(game)
  wait_until(function() return not get(game .. "Minigame.playing") end, 10)
  assert(get("SaveManager." .. game:lower() .. "MinigameCompleted"), "the " .. game .. " minigame was lost")
  wait(1)
end

-- Walls come from the right one after another; the figure slips through the gap of each once the last has passed.
function minigames.First()
  local play = begin("First")
  local figure_z = first_column + 1.1
  for wall = 0, 6 do
    local blocks = "Enemy" .. wall % 5 + 1
    local shown
    look_until(function() shown = seen(blocks) return shown ~= nil end, 4)
    change_lane(play, gap_lane(play, shown))
    -- A wall keeps its speed, so two looks tell when it will have passed.
    local function passed()
      local now = seen(blocks)
      return not now or field_z(play, now.x) > figure_z
    end
    local before = field_z(play, assert(seen(blocks), blocks .. " went out of sight").x)
    wait(0.2)
    local now = seen(blocks)
    local speed = now and (field_z(play, now.x) - before) / 0.2 or 0
    if speed > 0 then wait(math.max(0, (figure_z - field_z(play, now.x)) / speed)) end
    look_until(passed, 6)
  end
  expect_won("First")
end

-- Three phases, each across five columns of blocks, some of which swing.
function minigames.Second()
  local play = begin("Second")
  for phase = 1, 3 do
    play.lane, play.column = 0, 0
    wait(0.1)
    change_lane(play, 1)
    for block = 1, 5 do
      if seen("Enemy" .. block) then cross(play, "Enemy" .. block) else step(play, 2) end
    end
    -- A loss stops the game and shows so on the glass.
    assert(phase == 3 or get("SecondMinigame.playing"), "lost in phase " .. phase)
  end
  expect_won("Second")
end

-- A maze in the dark: walls with a gap each, and swinging guards between them, all dimly seen once it starts.
function minigames.Third()
  local play = begin("Third")
  local obstacles = {}
  for block = 1, 5 do
    local shown = assert(seen("Enemy" .. block), "Enemy" .. block .. " is out of sight")
    local walled = shown.parts and #shown.parts == 2
    obstacles[#obstacles + 1] = { name = "Enemy" .. block, column = column_at(play, shown.x),
                                  lane = walled and gap_lane(play, shown) or nil }
  end
  table.sort(obstacles, function(a, b) return a.column < b.column end)
  local index = 1
  while obstacles[index] do
    local obstacle, after = obstacles[index], obstacles[index + 1]
    step(play, obstacle.column - 1 - play.column)
    if obstacle.lane then
      change_lane(play, obstacle.lane)
      step(play, 1)
    else
      -- A guard stands just before a wall, so the figure waits in the wall's gap lane.
      local walled_next = after and after.lane and after.column == obstacle.column + 1
      if walled_next then change_lane(play, after.lane) end
      cross(play, obstacle.name)
      if walled_next then index = index + 1 end
    end
    index = index + 1
  end
  step(play, column_at(play, assert(seen("FinishLine"), "the finish is out of sight").x) - play.column)
  expect_won("Third")
end

return minigames
