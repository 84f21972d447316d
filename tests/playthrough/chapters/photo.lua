-- From the crossroad and back to it: the photo camera lies on the temple's table.
local options = require "playthrough.support.options"
local photo = require "playthrough.support.photo"
local walking = require "playthrough.support.walking"

local function browse_and_delete()
  local files = get("ScreenshotPreview.files")
  local function expect_page(page, file)
    local open, shown = photo.shown()
    assert(open == page and shown == file, ("page %d shows %s"):format(open, shown))
  end

  photo.press("GalleryButton")
  expect_page(1, files[1])
  photo.swipe(1)
  photo.swipe(1)
  expect_page(3, files[3])
  photo.swipe(-1)
  expect_page(2, files[2])
  photo.press("DeletePicture")
  expect_page(2, files[3])
  photo.press("GalleryExit")
  assert(photo.count() == 2 and get("MemoryCounter.text") == "60 / 270")
end

local function take_pictures()
  photo.enter_picture_mode()
  assert(get("CameraButton.advCamUsed"), "there is room to raise the camera at the table")
  photo.take()
  photo.put_away()

  walking.back_to("T_InTheTemple")
  walking.go("T_ToTheTempleElevator")
  photo.enter_picture_mode()
  assert(not get("CameraButton.advCamUsed"), "there is no room at the lift")
  photo.take()
  photo.put_away()

  walking.back_to("T_ToTheCrossroad")
  photo.enter_picture_mode()
  photo.take()
  browse_and_delete()
  photo.put_away()
end

return function()
  walking.go("T_ToTheTemple", "T_InTheTemple", "T_ToTheTempleTable2")
  assert(not get("PhotoCameraButton.active"))
  tap("TA_CameraPickUp")
  wait_until(function() return get("PhotoCameraButton.active") end, 2)
  if options.photos then take_pictures() end
  walking.back_to("T_ToTheCrossroad")
end
