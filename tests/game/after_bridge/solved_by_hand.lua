-- The whole land solved by hand is as it was left after a new launch.
local items = require "playthrough.support.items"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

resume("CrossroadSave", { "blueDiemond", TempleLaserMazeCompleted = true })
walking.back_to("T_ToTheCrossroad")
collisions()
require("playthrough.chapters.bridge")()
walking.expect_clear_ways()

local function near(a, b) return math.abs(a - b) < 0.3 end
local x, tilt = get("movingLaserMaze.localPosition.x"), get("LaserRotation.localEuler.z")

-- Beyond what the store holds, the restore shows the doors' corners lit and unlocked, and gives the screens' puzzles
-- the colours that they show, as play left them.
local as_played = {}
for _, house in ipairs { "first", "second" } do
  as_played[#as_played + 1] = house .. "HouseMaze.screenColors"
  as_played[#as_played + 1] = house .. "DoorMaze.shouldWork"
  for _, corner in ipairs { "leftUp", "leftDown", "rightUp", "rightDown" } do
    as_played[#as_played + 1] = house .. "DoorMaze." .. corner .. ".material"
  end
end
local function shown(path)
  local value = get(path)
  return type(value) == "table" and table.concat(value, " ") or tostring(value)
end
local played = {}
for _, path in ipairs(as_played) do played[path] = shown(path) end

saving.relaunch()
walking.expect_at("T_ToAfterBridgeSave")
for path, expected in pairs {
  ["firstDoorMaze.doorOpened"] = true,
  ["secondDoorMaze.doorOpened"] = true,
  ["firstHouseMaze.completed"] = true,
  ["firstHouseScreen0.material"] = "house_purple",
  ["secondHouseMaze.completed"] = true,
  ["secondHouseScreen8.material"] = "house_blue",
  ["LaserActivationMaze.completed"] = true,
  ["LaserActivationMaze.activated.3.active"] = true,
  ["LaserActivationMaze.deactivated.3.active"] = false,
  ["LaserActivationMaze.activated.4.active"] = false,
  ["LaserActivationMazeLeft.completed"] = true,
  ["LaserActivationMazeLeft.activated.13.active"] = true,
  ["RotateCam.redZipActivated"] = true,
  ["RotateCam.greenZipActivated"] = true,
  ["yellowZip.active"] = true,
  ["RotateCam.caveDoorsOpened"] = true,
  ["RotateCam.caveDoorsOpeningProgress"] = 4,
  ["leftDownSwitchAnim.Animator.state"] = "Up",
  ["musicMazeElectroBallLightsAnimator.Animator.state"] = "Dark",
  ["HintManager.afterBridgeGeneratorMazeCompleted"] = true,
} do
  assert(get(path) == expected, ("%s is %s"):format(path, get(path)))
end
assert(near(get("movingLaserMaze.localPosition.x"), x) and near(get("LaserRotation.localEuler.z"), tilt))
for _, path in ipairs(as_played) do
  assert(shown(path) == played[path], ("%s is %s, where play left %s"):format(path, shown(path), played[path]))
end
assert(items.holds("electroBallMusic") and not items.holds("blueDiemond"))
walking.back_to("AfterBridge")
walking.go("T_AfterBridge2", "T_AfterBridgeEndWays", "T_CaveDoors", "T_CaveEnter")
assert(#collisions() == 0, "the cave's doors are in the way")
