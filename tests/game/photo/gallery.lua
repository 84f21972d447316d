-- Nine pictures, paging, and where a deletion leaves the gallery.
local photo = require "playthrough.support.photo"
local start = require "game.photo.support.start"

start()
-- Neither the counter nor a listing has been made yet.
call("MemoryCounter.ColorChange")
photo.enter_picture_mode()
assert(get("MemoryCounter.text") == "0 / 270")
photo.press("GalleryButton")
assert(not get("GalleryViewMode.inGallery"), "an empty gallery opened")

for _ = 1, 10 do
  photo.take()
end
local files = get("ScreenshotPreview.files")
assert(#files == 9 and get("photoNoticeText.wording") == "photoMemoryFull")
assert(get("MemoryCounter.text") == "270 / 270" and get("MemoryCounter.Text.color")[2] == 0)
assert(get("NewestPicture.shownFile") == files[9] and get("galleryButton2.shownFile") == files[8])

photo.press("GalleryButton")
for _, case in ipairs {
  { presses = { "PreviousPicture" }, deletes = 9, then_page = 8 },
  { presses = { "NextPicture" }, deletes = 1, then_page = 1 },
  { presses = { "NextPicture", "NextPicture" }, deletes = 3, then_page = 3 },
} do
  for _, button in ipairs(case.presses) do
    photo.press(button)
  end
  photo.press("DeletePicture")
  assert(not io.open(table.remove(files, case.deletes)))
  local page, shown = photo.shown()
  assert(page == case.then_page and shown == files[page] and photo.count() == #files)
end

-- A new picture takes no other's name and comes last, also on a panel that has been open before.
photo.press("GalleryExit")
photo.take()
table.insert(files, get("NewestPicture.shownFile"))
assert(table.concat(get("ScreenshotPreview.files")) == table.concat(files))
photo.press("GalleryButton")
photo.press("PreviousPicture")
assert(select(2, photo.shown()) == files[7])

-- They outlive the launch, and deleting the last one closes the gallery.
start()
photo.enter_picture_mode()
assert(get("MemoryCounter.text") == "210 / 270")
photo.press("GalleryButton")
for _ = 1, 7 do
  photo.press("DeletePicture")
end
assert(not get("GalleryViewMode.inGallery") and get("MemoryCounter.text") == "0 / 270")
assert(get("NewestPicture.shownFile") == "")
