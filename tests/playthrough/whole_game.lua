-- Plays the game from a first launch until it quits, by touch alone. docs/testing.md lists the options.
local counts = require "playthrough.support.counts"
local hints = require "playthrough.support.hints"
local options = require "playthrough.support.options"
local saving = require "playthrough.support.saving"

local opening = "meadow photo temple bridge"
local dungeon = "descent nursery control_room portals yellow_diamond"
local cave = "cave nature winter season_machine end_room"
local finale = "diamond_machine ending"

-- The story tunnel's door wants five diamonds, so nothing of the finale can come before the dungeon.
local route = options.cave_first
    and { opening, "mine_pickaxe", cave, "back_to_crossroad", dungeon, "back_to_end_room", finale }
    or { opening, dungeon, cave, finale }

local expected_language = options.language or "English"

local achievements = { "blue_diamond", "green_diamond", "yellow_diamond", "red_diamond", "purple_diamond",
                       "cyan_diamond", "orange_diamond", "researcher", "the_end" }

local function play(chapter)
  local language = get("RotateCam.language")
  assert(language == expected_language, ("%s begins in %s"):format(chapter, language))
  require("playthrough.chapters." .. chapter)()
  local passed_through = collisions()
  assert(#passed_through == 0, chapter .. " walks through things:\n" .. table.concat(passed_through, "\n"))
  local faults = view_faults()
  assert(#faults == 0, chapter .. " shows what a stranger cannot use:\n" .. table.concat(faults, "\n"))
  print("played " .. chapter)
end

local function expect_count(set, count, what)
  local names = {}
  for name in pairs(set) do names[#names + 1] = name end
  table.sort(names)
  assert(#names == count, ("%d %s, not %d: %s"):format(#names, what, count, table.concat(names, " ")))
end

launch { language = options.language }
settle()
collisions()
view_faults()
for chapter in table.concat(route, " "):gmatch "%S+" do play(chapter) end

assert(not running() and stored("GameCompleted"), "the game has not ended")
assert(stored("ResearcherProgress") == 21, stored("ResearcherProgress") .. " notes were read")
local reports = table.concat(reported(), " ")
for _, name in ipairs(achievements) do assert(reports:find("achievement_" .. name), name .. " was not reported") end

expect_count(saving.used, 13, "save machines")
local unused = options.quick and counts.differ(hints.solved, counts.quick_solutions, "quick solutions")
  or options.hints and counts.differ(hints.read, counts.hints, "hints")
assert(not unused, unused)
for puzzle, read in pairs(hints.read) do
  local language = read.text:find("[\208\209]") and "Russian" or read.text:find("%a") and "English" -- one is all digits
  assert(not language or language == expected_language, ("the hint of %s read at %s is in %s"):format(puzzle, read.at, language))
end
