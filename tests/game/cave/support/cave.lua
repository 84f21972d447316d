-- Getting to the cave's places from an arranged save.
local lifts = require "playthrough.support.lifts"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local cave = {}

local fork, second = "T_MountainCaveFork", "T_MountainCaveSecondPart"
local third, fourth = "T_MountainCaveThirdPart", "T_MountainCaveFourthPart"
local big = { fork, "T_MountainCaveBigElevator", "ElevatorButtonMBE" }

local function from_big_lift(...) return { big[1], big[2], big[3], ... } end

-- From T_MountainCaveStart.
cave.ways = {
  bigLiftTop = big,
  pickaxes = { fork, second, "T_MountainCaveSecondPartRight", "T_MountainCavePickaxeMaze" },
  redDiamond = { fork, second, "T_MountainCaveSecondPartRight", "T_RedDiamondLocation" },
  door = { fork, second, third, fourth },
  controllers = { fork, second, third, fourth, "T_MountainCaveController" },
  First = from_big_lift("T_MountainCaveBigRightElevator", "ElevatorButtonMBRE", "T_MountainCaveFirstMinigame"),
  Second = from_big_lift("T_MountainCaveBigLeftElevator", "ElevatorButtonMBLE", "T_MountainCaveBridgeElevator",
    "ElevatorButtonMBTE", "T_MountainCaveBridgeRightElevator", "ElevatorButtonMBTTE", "T_MountainCaveSecondMinigame"),
  Third = { fork, second, third, fourth, "T_MountainCaveThirdMinigame" },
}

local function walk_to(place)
  walking.back_to("T_MountainCaveStart")
  lifts.travel(table.unpack(cave.ways[place]))
end

-- From the cave's save, at a place of `cave.ways`; in English unless the language is given.
function cave.start_at(place, keys, language)
  resume("MountainCaveSave", keys, nil, language)
  walk_to(place)
end

-- Saves where the player stands, launches anew and walks to that place.
function cave.save_and_return_to(place)
  call("SaveManager.SaveAll", false)
  saving.relaunch()
  wait(0.3)
  walk_to(place)
end

return cave
