-- The bridge, the laser's sequence and the plants on the ladder.
local can_tap = require "game.support.can_tap"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local nature = require "playthrough.support.nature_zone"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local function to_the_ledge() lifts.travel("back", "T_NatureZoneElevator", "ElevatorButtonNZE", "T_NatureZoneUpperPart") end
local function to_the_ladder() lifts.travel("back", "T_NatureZoneOverview", "T_NatureZoneFork", "T_NatureZoneLadder") end

local function save_and_relaunch()
  walking.go("T_NatureZoneSave")
  saving.save_here("natureZone")
  saving.relaunch()
end

-- The bridge is out only while an activator is in, also after a new launch.
resume("NatureZoneSave", { "activatorInTemple" })
to_the_ledge()
assert(not can_tap("T_NatureZoneLaser") and get("HintManager.currentMaze") == "NatureZoneActivatorMaze")
walking.go("T_NatureZoneActivator")
items.use("activatorInTemple", "RP_ActivatorToNatureZoneActivator")
lifts.travel("back", "back", "ElevatorButtonNZE", "back")
save_and_relaunch()
to_the_ledge()
assert(get("natureZoneBridgeAnim.Far.localPosition.z") > 16)

walking.go("T_NatureZoneLaser", "T_NatureZoneButtons")
for _, cubes in ipairs {
  { 278, 276, 278, 279 }, { 278, 278, 276, 278, 276, 277, 279 }, { 278, 276, 275, 276, 279 }, { 278, 276, 278, 276, 276, 279 },
} do
  nature.press(cubes)
  assert(get("NatureZoneLaserMaze.progress") == 0 and not get("NatureZoneLaserMaze.completed"), table.concat(cubes, " "))
end
nature.press(nature.sequence)
nature.press { 275 }
assert(get("NatureZoneLaserMaze.progress") == 5 and get("assistCamera.Camera.enabled") and not get("RotateCam.natureZoneCompleted"))
wait(8)
assert(get("RotateCam.natureZoneCompleted") and not get("AssistanceFrame.activeInHierarchy"))

lifts.travel("back", "back", "T_NatureZoneActivator")
items.take("ActivatorInTemple(NatureZone)")
lifts.travel("back")
wait(2)
assert(not can_tap("T_NatureZoneLaser") and get("natureZoneBridgeAnim.Far.localPosition.z") == 0)

-- The plants bar the ladder until the drone has cut them, and they stay cut.
resume("NatureZoneSave")
to_the_ladder()
assert(not can_tap("T_NatureZoneCrystal"))
hints.quick_solution()
assert(can_tap("T_NatureZoneCrystal"))
walking.back_to("T_NatureZoneStart")
items.take("SaveCardNatureZone(NatureZone)")
save_and_relaunch()
to_the_ladder()
assert(get("Creeper3.localScale.y") < 0.01 and get("HintManager.currentMaze") ~= "NatureZonePlantMaze")
walking.go("T_NatureZoneCrystal")

-- A console whose laser has been launched shows its sequence in the windows and its beam's lamp lit, its keys still
-- give and count nothing, and the drone at the laser tells only what is left, also where a save kept the launch.
-- The board by the lake shows the same, and a dark cap with a tick covers the red key.
local function console_shows_solved(why)
  for _, board in ipairs { "NatureZoneCodeWindows", "NatureZoneGateBoard" } do
    assert(get(board .. ".Renderer.material") == "gateOrderEntered", why)
  end
  assert(get("NatureZoneBeamLamp.active") and get("NatureZoneLaunchDone.active"), why)
end
-- The clips that begin at a tap of that key.
local function clips_at(cube)
  heard()
  tap(cube)
  wait(0.1)
  local clips = {}
  for _, sound in ipairs(heard()) do
    if sound.new then clips[sound.clip] = true end
  end
  return clips
end
resume("NatureZoneSave", { "activatorInTemple" })
to_the_ledge()
walking.go("T_NatureZoneActivator")
items.use("activatorInTemple", "RP_ActivatorToNatureZoneActivator")
lifts.travel("back", "T_NatureZoneLaser", "T_NatureZoneButtons")
assert(get("NatureZoneCodeWindows.Renderer.material") == "gateOrder" and get("NatureZoneGateBoard.Renderer.material") == "gateOrder")
assert(not get("NatureZoneBeamLamp.active") and not get("NatureZoneLaunchDone.active"))
assert(not clips_at("Cube.275").dullClunk, "a live console's key knocks")
nature.press(nature.sequence)
console_shows_solved("a launch does not show on the console")
wait(8)
tap("Cube.278")
wait(0.07)
assert(get("Key3.localPosition")[3] > 0.05, "a solved console's key does not give")
wait(0.5)
for _, cube in ipairs { "Cube.276", "Cube.279" } do
  assert(clips_at(cube).dullClunk, "a solved console's key gives no knock")
  wait(0.7)
end
nature.press(nature.sequence)
assert(get("NatureZoneLaserMaze.progress") == 5 and not get("assistCamera.Camera.enabled"), "a solved console counts again")
lifts.travel("back", "back", "T_NatureZoneLaser")
local rest = hints.read_hint()
assert(rest:find("already cut") and not rest:find("1, 2, 4, 3"), rest)
walking.back_to("T_NatureZoneUpperPart")
walking.go("T_NatureZoneActivator")
items.take("ActivatorInTemple(NatureZone)")
lifts.travel("back", "back", "ElevatorButtonNZE", "back")
save_and_relaunch()
to_the_ledge()
walking.go("T_NatureZoneActivator")
items.use("activatorInTemple", "RP_ActivatorToNatureZoneActivator")
lifts.travel("back", "T_NatureZoneLaser", "T_NatureZoneButtons")
console_shows_solved("a restored launch does not show on the console")
lifts.travel("back", "back", "T_NatureZoneLaser")
assert(hints.read_hint():find("already cut"), "the restored laser's hint still explains the sequence")
