-- What the drone shows for each state of the puzzle, and at the places that refuse the player.
local drone = require "game.support.drone"
local hints = require "playthrough.support.hints"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local quick, hint = "hintScreenEasySolutionMaterial", "hintScreenHintMaterial"
-- Where the drone gives no help, each screen says where it is to be had.
local function none(where) return { "hintScreenQuick" .. where, "hintScreenHint" .. where } end

for name, case in pairs {
  unsolved = { {}, quick, hint, "hintyHappyFace" },
  hint_only = { { ["RotateCam.quickSolutionCanBeUsed"] = false }, none("NotHere")[1], hint, "hintyHappyFace" },
  quick_only = { { ["RotateCam.hintSolutionCanBeUsed"] = false }, quick, none("NotHere")[2], "hintyHappyFace" },
  other_scene = { { ["HintManager.currentMaze"] = "WinterZoneIceMaze" }, none("None")[1], hint, "hintyHappyFace" },
} do
  drone.start()
  for path, value in pairs(case[1]) do set(path, value) end
  hints.open()
  drone.expect_screens(case[2], case[3], name)
  assert(get("hinty.material") == case[4], name)
  if case[3] ~= hint then
    tap("HintSolution")
    assert(not get("HintManager.hintyDisassembled"), name)
  end
  if name == "other_scene" then
    call("HintManager.QuickSolution")
    assert(not get("HintManager.hintyActivated") and not get("HintManager.winterZoneIceMazeCompleted"))
  end
  hints.close()
end

for language, suffix in pairs { English = "ENG", Russian = "RUS" } do
  drone.start("Base", language)
  for _, case in ipairs {
    { at = "T_DungeonElevator4", "Need", "Diamond" },
    { at = "T_PortalsExitElevator2", "Need", "Diamond" },
    { at = "T_DungeonElevator", cell = "activator", "No", "Items" },
    { at = "T_DungeonElevator5", cell = "activator", "No", "Items" },
    { at = "T_StoryTunnelDoor", "No", "Items" },
    { at = "T_DungeonElevator" },
    { at = "T_PortalsExitElevator2", yellow = true },
  } do
    set("RotateCam.lastCollider", case.at)
    set("SaveManager.CellItem4", case.cell or "null")
    set("RotateCam.yellowDiamondPicked", case.yellow or false)
    hints.open()
    wait(2)
    if case[1] then
      local function screen(word) return "hintScreen" .. word .. "Material" .. suffix end
      drone.expect_screens(screen(case[1]), screen(case[2]), case.at)
    else
      drone.expect_screens(quick, hint, case.at)
    end
    assert(get("hintSolutionButton.active") == not case[1] and get("quickSolutionButton.active") == not case[1])
    hints.close()
  end
end

-- With no puzzle on offer, the screens send the player to one: one step on where a walk from here leads to one, as
-- from the crossroad to the lab's lock, or to any puzzle from a save machine's view, which leads only back.
resume("CrossroadSave")
for _, case in ipairs { { at = "T_ToTheCrossroadCenter", where = "AtPuzzle" }, { at = "T_ToTheCrossroad", where = "StepOn" } } do
  walking.back_to(case.at)
  set("HintManager.currentMaze", "null")
  hints.open()
  drone.expect_screens(none(case.where)[1], none(case.where)[2], case.at)
  assert(get("hinty.material") == "hintySadFace", case.at)
  tap("HintSolution")
  assert(not get("HintManager.hintyDisassembled"), case.at)
  hints.close()
end
