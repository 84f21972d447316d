-- The folder is the player's, so anything may be in it or happen to it.
local photo = require "playthrough.support.photo"
local start = require "game.photo.support.start"

start()
photo.enter_picture_mode()
photo.take()
local first = get("NewestPicture.shownFile")
local folder = assert(first:match("^(.*/ScreenShots)/[^/]+%.png$"))

local function write(path, bytes)
  assert(io.open(path, "wb")):write(bytes):close()
  return path
end

-- A broken and a huge picture get a square placeholder, and can be deleted.
local broken = write(folder .. "/a.png", "no picture")
local huge = write(folder .. "/b.png", "\137PNG\r\n\26\n\0\0\0\rIHDR" .. string.pack(">I4I4", 60000, 60000) .. "\8\6\0\0\0")
photo.press("GalleryButton")
photo.swipe(1)
for _, file in ipairs { broken, huge } do
  local size = get(("GalleryPanel%d.Page2.Image.size"):format(photo.count()))
  assert(select(2, photo.shown()) == file and size[1] == size[2])
  photo.press("DeletePicture")
  assert(not io.open(file))
end
photo.press("GalleryExit")

-- The picture on the page is the one that goes, though an older one has vanished meanwhile.
photo.take()
photo.take()
local files = get("ScreenshotPreview.files")
photo.press("GalleryButton")
photo.swipe(1)
os.remove(first)
photo.press("DeletePicture")
assert(not io.open(files[2]) and io.open(files[3]))
photo.press("GalleryExit")

-- With ten there is no panel, so there is nothing to delete; the counter says that the memory is full.
for n = 1, 9 do
  write(("%s/extra%d.png"):format(folder, n), "")
end
photo.press("GalleryButton")
assert(get("GalleryViewMode.inGallery") and get("GalleryOverfull.active"))
call("screenPrev.DeletePicture")
photo.press("GalleryExit")
photo.take()
assert(photo.count() == 10 and get("MemoryCounter.text") == "270 / 270" and not get("GalleryViewMode.inGallery"))

-- So it does from the first frame of a launch with fifty.
for n = 10, 49 do
  write(("%s/extra%d.png"):format(folder, n), "")
end
start()
photo.enter_picture_mode()
assert(photo.count() == 50 and get("MemoryCounter.text") == "270 / 270")

-- A file in the folder's place: the picture is not counted, and the player is told.
for _, file in ipairs(get("ScreenshotPreview.files")) do
  os.remove(file)
end
assert(os.remove(folder))
write(folder, "")
photo.put_away()
photo.enter_picture_mode()
photo.take()
assert(get("photoNoticeText.wording") == "photoNotSaved" and get("NoticePanel.active"))
assert(get("MemoryCounter.text") == "0 / 270")

-- A missing folder is made again.
os.remove(folder)
photo.take()
assert(get("MemoryCounter.text") == "30 / 270")
