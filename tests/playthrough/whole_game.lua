-- Plays the game from a first launch, by touch alone.
local options = require "playthrough.support.options"

local chapters = {
  "meadow",
  "photo",
  "temple",
  "bridge",
  "descent",
  "nursery",
  "control_room",
  "portals",
  "yellow_diamond",
  "cave",
  "nature",
}

launch { language = options.language }
settle()
collisions()

for _, name in ipairs(chapters) do
  require("playthrough.chapters." .. name)()
  local passed_through = collisions()
  assert(#passed_through == 0, name .. " walks through things:\n" .. table.concat(passed_through, "\n"))
  print("played " .. name)
end
