-- The camera and its pictures are still there after a new launch.
local photo = require "playthrough.support.photo"
local saving = require "playthrough.support.saving"

require("playthrough.support.options").photos = true

launch()
settle()
require("playthrough.chapters.meadow")()
require("playthrough.chapters.photo")()
local files = get("ScreenshotPreview.files")

saving.relaunch()
photo.enter_picture_mode()
photo.press("GalleryButton")
assert(select(2, photo.shown()) == files[1])
photo.swipe(1)
assert(select(2, photo.shown()) == files[2] and photo.count() == 2)
