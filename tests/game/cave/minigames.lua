-- Each minigame can be lost and then won, or left to the drone, and stays won.
local cave = require "game.cave.support.cave"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local minigames = require "playthrough.support.minigames"
local refusal = require "game.support.refusal"

local games = {
  { name = "First", card = "TeleportCardNature(Minigame)", steps_to_lose = 0 },
  { name = "Second", card = "TeleportCardWinter(SecondMinigame)", steps_to_lose = 3, keys = { SecondMinigameActivated = true } },
  { name = "Third", steps_to_lose = 2 },
}

local function screen(game) return get(game.name .. "Minigame.minigameScreen.material") end
local function start_button(game) return "WorldButton_" .. game.name .. "MiniGame" end

local function lose(game)
  tap(start_button(game))
  assert(not get("RotateCam.backShouldWork"), "the player can walk away from a running game")
  minigames.press("Right", game.steps_to_lose)
  wait_until(function() return not get(game.name .. "Minigame.playing") end, 8)
  -- The loss shows for a while, and only then the start screen.
  assert(screen(game) == "minigameLost" and not get(start_button(game) .. ".active"), "the loss is not shown")
  wait(1.5)
  assert(screen(game) == "minigameLost", "the loss is shown too briefly to see")
  wait(1)
  assert(screen(game) == game.name:lower() .. "MinigameStart" and get(start_button(game) .. ".active"))
  assert(get("RotateCam.backShouldWork") and not get("SaveManager." .. game.name:lower() .. "MinigameCompleted"))
  if game.card then
    refusal.out_of_reach(game.card, "covered by " .. game.name .. "MinigameForceField", "the card is free before the win")
  end
end

local function expect_still_won(game)
  cave.save_and_return_to(game.name)
  assert(screen(game) == (game.card and "minigamePrize" or "minigameVictory") and not get(start_button(game) .. ".active"), game.name)
  assert(get("HintManager.currentMaze") == "null")
  if game.card then items.take(game.card) else assert(get("diamondScreen.material") == "energyMaterial") end
end

for _, game in ipairs(games) do
  cave.start_at(game.name, game.keys)
  lose(game)
  minigames[game.name]()
  expect_still_won(game)

  cave.start_at(game.name)
  assert(get(start_button(game) .. ".active") == (game.keys == nil), "only the second game needs power")
  hints.quick_solution()
  expect_still_won(game)
end

-- An obstacle and the finish line in one frame are a loss.
for _, game in ipairs { games[2], games[3] } do
  cave.start_at(game.name, game.keys)
  tap(start_button(game))
  set(game.name .. "Minigame.playerTriggerEnterCheck.enteredTrigger", true)
  set(game.name .. "Minigame.playerTriggerEnterCheck.finished", true)
  wait(0.2)
  assert(screen(game) == "minigameLost" and get(game.name .. "Minigame.level") == 0)
end

-- Leaving while the loss shows, or letting the drone win then, leaves no stale screen.
cave.start_at("Third")
tap("WorldButton_ThirdMiniGame")
set("ThirdMinigame.playerTriggerEnterCheck.enteredTrigger", true)
wait(0.2)
call("ThirdMinigame.Completed")
wait(2.5)
assert(screen(games[3]) == "minigameVictory" and not get(start_button(games[3]) .. ".active"))

-- The drone's win holds although it puts the figure back into a passing wall.
cave.start_at("First")
tap("WorldButton_FirstMiniGame")
minigames.press("Up", 2)
wait_until(function() return get("Wall0.localPosition.z") > 17 end, 5)
call("FirstMinigame.Completed")
wait(0.2)
assert(screen(games[1]) == "minigamePrize")

-- A running game cannot be left over the plate either.
cave.start_at("Second", games[2].keys)
tap("WorldButton_SecondMiniGame")
for _ = 1, 11 * 60 do
  wait(1 / 60)
  assert(not get("T_MountainCaveSwitchElevator.Collider.enabled"), "the plate came for a player in a game")
end

-- The figure and its picture stop together at the field's edges.
for _, game in ipairs { games[2], games[3] } do
  cave.start_at(game.name, game.keys)
  tap(start_button(game))
  for _, edge in ipairs { { "Up", 15.91, -7.88 }, { "Down", -10.88, -1.5 } } do
    minigames.press(edge[1], 8)
    minigames.press("Left")
    local drawn = get(game.name .. "Minigame.minigameScreen.material._ContertLocation")
    assert(get(game.name .. "Minigame.player.localPosition.y") == edge[2] and drawn[2] == edge[3] and drawn[1] == -0.72)
  end
end
