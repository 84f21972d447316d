-- A force field that is up flashes at a tap, every time, and keeps the finger from what it guards.
local can_tap = require "game.support.can_tap"
local cave = require "game.cave.support.cave"
local hall = require "game.season.support.hall"
local land = require "playthrough.support.after_bridge"
local resume = require "game.support.resume"
local run_cases = require "game.support.run_cases"
local walking = require "playthrough.support.walking"

local function in_the_cave(place) return function() cave.start_at(place) end end

local function in_the_nursery(...)
  local way = { ... }
  return function()
    resume("NurserySave", { NurseryTreeMazeCompleted = true, firstStairPosition = "FirstStair",
                            secondStairPosition = "SecondStair", thirdStairPosition = "ThirdStair" })
    walking.back_to("T_NurseryBigFork")
    walking.go(table.unpack(way))
  end
end

local fields = {
  MusicMazeForceField = { "musicMazeForceFieldAnim", guards = "MusicElectroBall(MusicMaze)", start = function()
    resume("AfterBridgeSave")
    land.visit("T_AfterBridge2", "T_AfterBridgeEndWays", "T_MiniLab", "T_MusicMaze")
  end },
  NurseryDoorForceFieldHolder = { "nurseryDoorForceFieldAnim", guards = "T_NurseryFirstSphere",
    start = in_the_nursery("T_NurserySmallFork", "T_NurseryFirstSphereDoor") },
  GreenDiamondForceFieldHolder = { "greenDiamondForceFieldAnim", guards = "GreenDiamond(GreenDiamond)",
    start = in_the_nursery("T_NurseryStairs", "T_NurseryUpperPart", "T_NurseryTreeBridge", "T_NurseryGeneratorRoom",
                           "T_GreenDiamondLocation") },
  RedDiamondForceField = { "redDiamondForceFieldAnim", guards = "RedDiamond(RedDiamond)", start = in_the_cave "redDiamond" },
  FirstMinigameForceField = { "forceFieldAnim", guards = "TeleportCardNature(Minigame)", start = in_the_cave "First" },
  SecondMinigameForceField = { "secondMinigameForceFieldAnim", guards = "TeleportCardWinter(SecondMinigame)",
    start = in_the_cave "Second" },
  PurpleDiamondForceField = { "purpleDiamondForceFieldAnim", guards = "PurpleDiamond(PurpleDiamond)", start = function()
    hall.start()
    walking.back_to("T_SeasonMachine")
    walking.go("T_PurpleDiamondPlace")
  end },
}

local cases = {}
for name, field in pairs(fields) do
  cases[name] = function()
    local function flashing() return get(field[1] .. ".values").protect end
    field.start()
    assert(get(field.guards .. ".activeInHierarchy") and not can_tap(field.guards), "it guards nothing")
    for _ = 1, 2 do
      tap(name)
      assert(flashing(), "it does not answer")
      wait_until(function() return not flashing() end, 3)
      wait(1)
    end
  end
end
run_cases(cases)
