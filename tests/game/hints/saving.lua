-- What of the hints comes back after a save.
local drone = require "game.support.drone"

drone.start()
set("HintManager.currentMaze", "PanningMaze")
set("HintManager.unlockedMazes", { "SeasonMachineMaze", "MusicMaze", "null" })
local flags = {
  afterBridgeFirstLightsMazeCompleted = { key = "FirstHouseLightsMazeCompleted", stored = true, back = true },
  redDiamondMazeCompleted = { key = "RedDiamondMazeCompleted", stored = true, back = true },
  activatorBridgeMazeCompleted = { key = "ActivatorBridgeMazeCompleted", stored = true, back = false },
  portalsEndPartMazeCompleted = { key = "PortalsEndPartMazeCompleted", back = false },
}
for flag in pairs(flags) do set("HintManager." .. flag, true) end
call("SaveManager.SaveAll", false)
set("HintManager.redDiamondMazeCompleted", false)
call("SaveManager.SaveAll", false)

drone.start()
assert(get("HintManager.currentMaze") == "PanningMaze")
assert(table.concat(get("HintManager.unlockedMazes"), " ") == "SeasonMachineMaze")
for flag, case in pairs(flags) do
  assert(stored(case.key) == case.stored, case.key)
  assert(get("HintManager." .. flag) == case.back, flag)
end
assert(not get("HintManager.panningMazeCompleted"))
