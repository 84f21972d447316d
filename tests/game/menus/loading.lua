-- Leaving and entering scenes.
local notes = require "playthrough.support.notes"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local function wait_for_scene(name) wait_until(function() return scene() == name end, 5) end

-- Exit to the menu and resume. A drag that begins on the play control only turns the view.
resume("CrossroadSave")
local place = get("RotateCam.lastCollider")
notes.open_pause()
tap("ExitButton")
wait_for_scene("Main Menu")
settle()
drag("PlayButton", 75, 0)
assert(not get("PlayButton.playButtonPressed"))
tap("PlayButton")
-- The pressed plate stays in sight while the teleport runs, but takes no second press.
wait(0.5)
assert(get("PlayButton.active"), "the play plate went blank")
for _, name in ipairs(tappable()) do assert(name ~= "PlayButton", "the play plate answers again") end
wait_for_scene("Base")
settle()
assert(get("RotateCam.lastCollider") == place)

-- Of two loads the first holds.
call("LevelLoader.LoadLevel", 0)
call("LevelLoader.LoadLevel", 7)
wait(2)
assert(scene() == "Main Menu")

for _, case in ipairs {
  { checkpoint = "PortalsExitElevator", scene = 1, cover = "GreenLoading" },
  { checkpoint = "PortalsStart", scene = 3, cover = "DarkLoading" },
  { checkpoint = "Teleporter", scene = 4, cover = "NatureZone" },
  { checkpoint = "Teleporter", scene = 5, cover = "WinterZone" },
  { checkpoint = "Teleporter", scene = 1, cover = "NatureZone", from_zone = true },
  { checkpoint = "CrossroadSave", scene = 1, cover = "Loading" },
} do
  load_scene("New Game")
  settle()
  store("PlayerPositionSave", case.checkpoint)
  set("RotateCam.fromZone", case.from_zone or false)
  call("LevelLoader.LoadBehind", case.cover, case.scene)
  wait_until(function() return scene() ~= "New Game" end, 2)
  local state = get("loading.Animator.state")
  assert(state == case.cover .. "Disable", case.checkpoint .. " arrives with " .. state)
  wait(1)
  assert(not get("LoadingScreen.active"))
end

-- Once play is pressed the menu's ways answer no more: the teleport has begun, and a walk would carry the view off.
resume("CrossroadSave")
launch()
settle()
tap("T_MenuPC")
tap("PlayButton")
wait_until(function() return not get("RotateCam.onTheWay") end, 10)
walking.expect_at("T_MenuPC")
call("RotateCam.ButtonBack")
wait(0.2)
assert(scene() == "Main Menu" and not get("RotateCam.onTheWay"), "the back control walked away from the play control")
walking.expect_at("T_MenuPC")
wait_for_scene("Base")
