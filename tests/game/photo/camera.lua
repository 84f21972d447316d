-- Picking the camera up, raising and lowering it, and what makes way for it.
local photo = require "playthrough.support.photo"
local resume = require "game.support.resume"
local start = require "game.photo.support.start"
local walking = require "playthrough.support.walking"

-- The pick-up is stored at once, with no save.
resume("CrossroadSave")
walking.back_to("T_ToTheCrossroad")
walking.go("T_ToTheTemple", "T_InTheTemple", "T_ToTheTempleTable2")
tap("TA_CameraPickUp")
wait(1.5)
assert(stored("CameraPickedUp") and not get("TA_CameraPickUp.active"))
launch()
load_scene("Base")
settle()
walking.back_to("T_ToTheCrossroad")
walking.go("T_ToTheTemple", "T_InTheTemple", "T_ToTheTempleTable2")
assert(get("PhotoCameraButton.active") and not get("TA_CameraPickUp.active") and not get("adventureCamera_real.active"))

-- While it is raised the world takes no taps and there is no way back, also after a look at the pause menu, under
-- which its button steps aside, to come back only once the menu has gone.
photo.press_camera_button()
tap("PauseButton")
wait(1)
assert(not get("CameraButtonPlace.active") and get("CameraButton.advCamUsed"), "the camera button covers the menu")
tap("PauseButton")
wait(0.1)
assert(not get("CameraButtonPlace.active"), "the camera button came back over the closing menu")
wait_until(function() return get("RotateCam.screenIsFree") end, 10)
assert(get("CameraButtonPlace.active") and get("PhotoCameraButton.active"))
assert(not get("backON.active"))
set("T_PictureMode.active", false)
tap("Note_TempleNote")
wait(0.5)
assert(not get("NotesManager.inNoteMode"))
photo.press_camera_button()
assert(get("backON.active") and get("Triggers.active") and not get("adventureCamera_real.active"))

-- Raising drops the selection, and leaving picture mode comes back to the raised camera.
start { "activator" }
choose("activator")
wait(0.5)
assert(get("RotateCam.selectedCell") == 1)
photo.enter_picture_mode()
assert(get("RotateCam.selectedCell") == 0 and get("RotateCam.canvas.layer") == 19)
assert(not get("inventoryCamera.Camera.enabled") and not get("adventureCamera_real.active"))
tap("PictureModeExit")
settle()
assert(get("adventureCamera_real.active") and get("T_PictureMode.active") and not get("Triggers.active"))
assert(get("RotateCam.canvas.layer") == 5 and get("inventoryCamera.Camera.enabled") and not get("T_TakeAPicture.active"))
photo.press_camera_button()

-- The inset goes while the camera is in use.
walking.go("T_ToTheLabEnterMaze")
wait(1)
assert(get("assistCamera.Camera.enabled"))
photo.enter_picture_mode()
assert(not get("assistCamera.Camera.enabled"))
photo.put_away()
wait(0.3)
assert(get("assistCamera.Camera.enabled") and get("Triggers.active"))

-- A cut-scene that takes the interface away puts the camera away too.
walking.back_to("T_ToTheCrossroad")
photo.enter_picture_mode()
set("RotateCam.canvas.active", false)
wait(2)
assert(not get("recImage.active") and not get("adventureCamera_real.active") and not get("CameraButton.advCamUsed"))
set("RotateCam.canvas.active", true)

-- A screen twice as high as wide counts as tall.
set("mainCamera.Camera.viewport", { 0, 0, 0.888, 1 })
photo.press_camera_button()
assert(get("adventureCamAnimator.Animator.state") == "UseCamera(18on9)")
