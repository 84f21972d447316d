-- The photo camera and its gallery, by touch.
local photo = {}

function photo.count() return #get("ScreenshotPreview.files") end

function photo.press_camera_button()
  tap("PhotoCameraButton")
  wait(0.6)
  settle()
end

-- Raises the camera first where there is room for it.
function photo.enter_picture_mode()
  photo.press_camera_button()
  if not get("RotateCam.inPictureMode") then tap("T_PictureMode") end
  settle()
  assert(get("RotateCam.inPictureMode"))
end

function photo.put_away()
  tap("PictureModeExit")
  settle()
  if get("CameraButton.advCamUsed") then photo.press_camera_button() end
end

function photo.take()
  tap("T_TakeAPicture")
  settle()
end

local function panel() return "GalleryPanel" .. get("GalleryViewMode.currentPanel") end

-- The number of the open page, from 1, and the file on it.
function photo.shown()
  local page = get(panel() .. ".currentPage") + 1
  return page, get(("%s.Page%d.shownFile"):format(panel(), page))
end

function photo.press(button)
  tap(button)
  wait(0.6)
end

-- 1 turns to a newer picture and -1 to an older one.
function photo.swipe(direction)
  drag(panel(), -400 * direction, 0)
  wait(0.6)
end

return photo
