-- Which lifted fingers count as taps. Each case touches the first door's marker by raw frames.
local resume = require "game.support.resume"

local x, y = 511, 726

local function touch_marker()
  touch("began", x, y)
  touch("ended", x, y)
end

local function drag_and_return()
  touch("began", x, y)
  touch("moved", x, y + 40)
  touch("moved", x, y)
  touch("ended", x, y)
end

local function after_setting(path, value)
  return function()
    set(path, value)
    touch_marker()
  end
end

local cases = {
  { "a still touch", touch_marker, walks = true },
  { "a trembling finger", function() touch("began", x, y) touch("moved", x + 5, y) touch("ended", x + 5, y) end, walks = true },
  { "a touch that moved", drag_and_return },
  { "a touch right after a drag", function() drag_and_return() wait(0.1) touch_marker() end },
  { "a touch a while after a drag", function() drag_and_return() wait(0.3) touch_marker() end, walks = true },
  { "taps switched off", after_setting("RotateCam.raycastAllowed", false) },
  { "the back control's own touch", after_setting("RotateCam.lastFix", true) },
  { "a touch begun on the interface", after_setting("RotateCam.blockUI", true) },
  { "an open overlay", after_setting("GalleryViewMode.inGallery", true) },
  { "a note being read", after_setting("NotesManager.inNoteMode", true) },
  { "the open album", after_setting("NotesCollection.off", false) },
}

for _, case in ipairs(cases) do
  resume("StartSave")
  case[2]()
  assert(get("RotateCam.onTheWay") == (case.walks or false), case[1])
end
