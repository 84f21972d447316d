-- Arranging and looking at the hint drone.
local drone = {}

-- A new launch that stands in a scene with the intro behind it.
function drone.start(scene, language)
  store("FirstTime", false)
  launch { language = language }
  load_scene(scene or "Base")
  settle()
end

function drone.expect_screens(left, right, context)
  local shown = get("hintScreenEasySolution.material") .. " " .. get("hintScreenHint.material")
  if shown ~= left .. " " .. right then error(("%s: the screens show %s"):format(context or "", shown), 2) end
end

function drone.overlay_open() return get("GalleryViewMode.inGallery") end

return drone
