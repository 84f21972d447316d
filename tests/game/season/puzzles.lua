-- Each season puzzle, by hand and by the drone: it counts once, and is still solved after a new launch.
local hall = require "game.season.support.hall"
local hints = require "playthrough.support.hints"
local season = require "playthrough.support.season"
local walking = require "playthrough.support.walking"

local puzzles = {
  [0] = { flag = "winterSeason1Completed", crystal = "WinterSeason1Maze.left2Crystal", colour = "cyan",
    wrong = function()
      for _, button in ipairs { "LL3_Red", "LL2_Cyan", "LL_Green", "RR_Yellow", "RR2_Blue", "RR3_Purple" } do
        tap("WZ_" .. button)
      end
    end },
  { flag = "natureSeason1Completed", crystal = "SeasonLaserGun.redCrystal", colour = "blue",
    wrong = function()
      season.warm_up_nature_gun()
      for crystal = 1, 7 do season.nature_gun.shoot(crystal, math.max(crystal, 2)) end
    end },
  { flag = "natureSeason2Completed", crystal = "NatureSeason2Maze.right1Crystal", colour = "orange",
    wrong = function()
      walking.go("T_LeftButtons")
      tap("NZ2_LL_Blue")
      assert(get("NatureSeason2Maze.leftScreen.state") == "GreenScreenEnable")
      tap("NZ2_LR_Orange")
      assert(get("NatureSeason2Maze.leftScreen.state") == "GreenScreenDisable")
      walking.back_to("T_InSeasonMachine")
      walking.go("T_RightButtons")
      tap("NZ2_RL_Purple")
      tap("NZ2_RR_Orange")
      walking.back_to("T_InSeasonMachine")
    end },
  { flag = "winterSeason2Completed", crystal = "SeasonLaserGunWinter.cyanCrystal", colour = "purple",
    wrong = function()
      for crystal = 1, 7 do season.winter_gun.shoot(crystal, crystal) end -- the ice is still in the way
    end },
}

local function expect_solved(puzzle, context)
  context = puzzle.flag .. " " .. context
  assert(get("SeasonCrystalChoose." .. puzzle.flag), context)
  assert(get(puzzle.crystal .. ".material") == "season_" .. puzzle.colour, context)
  assert(hall.progress() == 1, context .. " counts " .. hall.progress() .. " times")
end

for step = 0, 3 do
  local puzzle = puzzles[step]

  hall.start_inside(step)
  puzzle.wrong()
  wait(0.5)
  assert(not get("SeasonCrystalChoose." .. puzzle.flag) and hall.progress() == 0, puzzle.flag .. " by a wrong answer")
  season.solutions[step]()
  expect_solved(puzzle, "by hand")
  hints.quick_solution()
  expect_solved(puzzle, "by hand and then by the drone")

  hall.start_inside(step)
  hints.quick_solution()
  expect_solved(puzzle, "by the drone")
  walking.back_to("T_SeasonMachine")
  assert(get("HintManager.currentMaze") == "SeasonMachineMaze")

  -- The crystal has stayed on the selector.
  hall.save_and_return()
  expect_solved(puzzle, "after a new launch")
  season.enter(step)
  assert(get("SeasonCrystalChoose.screenAnim.state") == "SeasonMachineScreenEnable")
  assert(get("HintManager.currentMaze") == "SeasonMachineMaze", "the drone offers a solved puzzle")
end
