-- Nothing opens the inspection view, so it is arranged.
local resume = require "game.support.resume"

resume("CrossroadSave", { "blueDiemond" })
local parts = { "InspectDiamond", "backGroundBlack", "inspectItemsShine", "exitItemsInspect" }
for _, part in ipairs(parts) do
  set(part .. ".active", true)
end
set("GalleryViewMode.inGallery", true)
set("RotateCam.inInspectItemsMode", true)
set("RotateCam.canvas.layer", 19)
set("InventoryCanvas.planeDistance", 10000)

hold(nil, 0.2)
assert(get("InspectItemsRotate.oldRotation.y") == 0)
drag(nil, 50, 25)
local angles = get("rotator.euler")
assert(math.abs(angles[1] - 25) < 0.01 and math.abs(angles[2] - 310) < 0.01)
if arg[1] then shot(arg[1]) end

tap("exitItemsInspect")
for _, part in ipairs(parts) do
  assert(not get(part .. ".active"), part)
end
assert(not get("GalleryViewMode.inGallery") and not get("RotateCam.inInspectItemsMode"))
assert(get("RotateCam.canvas.layer") == 5 and get("InventoryCanvas.planeDistance") == 1.2)
