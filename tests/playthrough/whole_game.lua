-- Plays the game from a first launch until it quits, by touch alone.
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
  "winter",
  "season_machine",
  "end_room",
  "ending",
}

local achievements = { "blue_diamond", "green_diamond", "yellow_diamond", "red_diamond", "purple_diamond",
                       "cyan_diamond", "orange_diamond", "researcher", "the_end" }

launch { language = options.language }
settle()
collisions()

for _, name in ipairs(chapters) do
  require("playthrough.chapters." .. name)()
  local passed_through = collisions()
  assert(#passed_through == 0, name .. " walks through things:\n" .. table.concat(passed_through, "\n"))
  print("played " .. name)
end

assert(not running() and stored("GameCompleted"), "the game has not ended")
assert(stored("ResearcherProgress") == 21, stored("ResearcherProgress") .. " notes were read")
local reports = table.concat(reported(), " ")
for _, name in ipairs(achievements) do assert(reports:find("achievement_" .. name), name .. " was not reported") end
