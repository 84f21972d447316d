-- The start of the game, past the intro.
local meadow = {}

function meadow.start(keys)
  launch()
  store("FirstTime", false)
  store("Door1Opened", false)
  for key, value in pairs(keys or {}) do store(key, value) end
  load_scene("Base")
  settle()
end

return meadow
