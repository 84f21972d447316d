-- Where the main menu leads for each checkpoint.
store("FirstTime", false)

local function open_menu(checkpoint)
  store("PlayerPositionSave", checkpoint)
  launch()
  wait(1)
end

for saved_scene, checkpoints in pairs {
  Base = { "StartSave", "CrossroadSave", "Teleporter", "DiamondMachine", "PortalsExitElevator", "Unheard of" },
  FirstDungeon = { "NurserySave", "ControlRoomSave" },
  Portals = { "PortalsStart", "ThreePortalsSave", "PortalsEndPartSave" },
  NatureZone = { "NatureZoneSave" },
  WinterZone = { "WinterZoneSave" },
} do
  for _, checkpoint in ipairs(checkpoints) do
    open_menu(checkpoint)
    assert(scene() == "Main Menu" and get("SaveManager.savedScene") == saved_scene, checkpoint)
  end
end

-- The ending skips the menu, at full volume, and its music comes in later.
store("SFXVolumeSliderPos", { 235.711, -40.803, 190 })
open_menu("Explosion")
assert(scene() == "EndScene" and stored("SFXVolumeSliderPos")[3] == 174)
assert(not get("MusicBox.active"))
wait(2)
assert(get("MusicBox.active"))

open_menu("Nothing")
assert(scene() == "New Game" and not get("MusicBox.active"))

-- A checkpoint of another scene moves nobody.
open_menu("NurserySave")
load_scene("Base")
assert(get("RotateCam.raycastCheckOptimization") == "Start")
