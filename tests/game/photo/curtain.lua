-- The inventory is drawn over the curtain that covers the way into picture mode and out of it, so it is gone for
-- every frame in which the curtain is wholly black.
local photo = require "playthrough.support.photo"
local start = require "game.photo.support.start"

local function alpha()
  local colour = get("Eyelid.Image.color")
  return colour.a or colour[4]
end

local function watch(what)
  local black = 0
  for _ = 1, 60 do
    wait(1 / 60)
    if get("Eyelid.active") and alpha() > 0.999 then
      black = black + 1
      assert(not get("inventoryCamera.Camera.enabled"), "the inventory shows over the black " .. what)
    end
  end
  assert(black > 0, "the curtain was never black " .. what)
end

start { "activator" }
photo.press_camera_button()
tap("T_PictureMode")
watch("on the way into picture mode")
settle()
tap("PictureModeExit")
watch("on the way out of picture mode")
settle()
assert(get("inventoryCamera.Camera.enabled"))
