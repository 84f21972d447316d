-- Every scene can be drawn, with its interface and what the slots hold.
local resume = require "game.support.resume"

local function picture()
  local path = os.tmpname()
  shot(path)
  local file <close> = assert(io.open(path, "rb"))
  os.remove(path)
  return file:read("a")
end

local function expect_drawn()
  -- A flat or nearly flat picture packs into a few kilobytes.
  assert(#picture() > 50000, scene() .. " shows next to nothing")
end

for _, checkpoint in ipairs { "CrossroadSave", "NurserySave", "ThreePortalsSave", "NatureZoneSave", "WinterZoneSave" } do
  resume(checkpoint)
  expect_drawn()
end
for _, name in ipairs { "Main Menu", "New Game", "EndScene" } do
  load_scene(name)
  settle()
  expect_drawn()
end

resume("CrossroadSave", { "blueDiemond" })
local with_diamond = picture()
assert(picture() == with_diamond, "drawing changes the picture")
set("dimondCollider.active", false)
assert(picture() ~= with_diamond, "the diamond is not drawn in its slot")
