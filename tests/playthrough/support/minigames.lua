-- Plays the cave's minigames by touch, watching the obstacles as a player would.
local minigames = {}

local function field(game, path) return get(("%sMinigame.minigameAnim.%s"):format(game, path)) end

function minigames.press(direction, times)
  for _ = 1, times or 1 do
    tap("Button" .. direction .. "Holder")
    wait(0.34)
  end
end

local function change_lane(by) minigames.press(by > 0 and "Up" or "Down", math.abs(by)) end

-- Crosses a swinging block's column once it has just cleared the figure's lane and is moving away.
local function cross(game, block)
  local function gap() return math.abs(field(game, block .. ".localPosition.y") - field(game, "Figure.localPosition.y")) end
  wait_until(function() return gap() < 4 end, 10)
  wait_until(function() return gap() > 6 end, 10)
  minigames.press("Right", 2)
end

local function expect_won(game)
  wait_until(function() return not get(game .. "Minigame.playing") end, 10)
  assert(get("SaveManager." .. game:lower() .. "MinigameCompleted"), "the " .. game .. " minigame was lost")
  wait(1)
end

function minigames.First()
  tap("WorldButton_FirstMiniGame")
  local lane = 0
  for wall, gap in ipairs { 2, -1, 1, 3, 0, -2, 1 } do
    change_lane(gap - lane)
    lane = gap
    wait_until(function() return field("First", ("Wall%d.localPosition.z"):format(wall - 1)) > 19.9 end, 6)
  end
  expect_won("First")
end

function minigames.Second()
  tap("WorldButton_SecondMiniGame")
  for phase = 1, 3 do
    wait(0.1)
    change_lane(1)
    for block = 1, 5 do
      if field("Second", "Enemy" .. block .. ".active") then cross("Second", "Enemy" .. block) else minigames.press("Right", 2) end
    end
    assert(get("SecondMinigame.level") == phase, "lost in phase " .. phase)
  end
  expect_won("Second")
end

function minigames.Third()
  tap("WorldButton_ThirdMiniGame")
  change_lane(3)
  minigames.press("Right", 3)
  change_lane(-5)
  cross("Third", "Enemy4")
  minigames.press("Right")
  change_lane(5)
  cross("Third", "Enemy5")
  minigames.press("Right", 2)
  expect_won("Third")
end

return minigames
