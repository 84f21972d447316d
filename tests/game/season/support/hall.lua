-- Getting to the season machine from an arranged save.
local cave = require "game.cave.support.cave"
local items = require "playthrough.support.items"
local season = require "playthrough.support.season"
local walking = require "playthrough.support.walking"

local hall = {}

local function go_to_selector()
  tap("T_FinalDoorOpen")
  wait_until(function() return get("RotateCam.finalDoorOpened") end, 10)
  walking.go("T_GameEndPartFork", "T_SeasonMachine", "T_SeasonSelector")
end

-- At the selector, holding both crystals; in English unless the language is given.
function hall.start(keys, language)
  keys = keys or {}
  keys[1], keys[2], keys.LastScreenActivated = "natureZoneCrystal", "winterZoneCrystal", true
  cave.start_at("door", keys, language)
  go_to_selector()
end

function hall.start_inside(step)
  hall.start()
  items.use((step == 1 or step == 2) and "natureZoneCrystal" or "winterZoneCrystal", "RP_CrystalToSeasonSelector")
  season.enter(step)
end

-- Saves, launches anew and comes back to the selector.
function hall.save_and_return()
  cave.save_and_return_to("door")
  go_to_selector()
end

function hall.progress() return get("PurpleDiamondProgressBar.progress") end

return hall
