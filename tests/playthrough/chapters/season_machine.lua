-- From the teleporter through the final door to the season machine, which uses up both crystals and gives the purple
-- diamond.
local cave = require "playthrough.support.cave"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local season = require "playthrough.support.season"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function leave_the_cave()
  lifts.travel("ElevatorButtonMTE", "back", "ElevatorButtonMSE", "T_FromSecondToFirstElevator", "ElevatorButtonMFE")
  back_to("T_CaveEnter")
  go("T_MountainCaveStart")
  cave.pass_final_door()
end

local function solve_season(crystal, steps)
  items.use(crystal, "RP_CrystalToSeasonSelector")
  for _, step in ipairs(steps) do
    season.enter(step)
    hints.solve(season.solutions[step])
    back_to("T_SeasonMachine")
    go("T_SeasonSelector")
  end
  tap("DestroyTheCrystal")
  wait(1.5)
end

return function()
  leave_the_cave()
  go("T_SeasonMachine", "T_SeasonSelector")
  solve_season("natureZoneCrystal", { 1, 2 })
  solve_season("winterZoneCrystal", { 3, 0 })
  back_to("T_SeasonMachine")
  go("T_PurpleDiamondPlace")
  items.take("PurpleDiamond(PurpleDiamond)")
  back_to("T_GameEndPartFork")
end
