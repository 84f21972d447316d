-- The main menu's settings and computer, and the pause overlay's switches, by touch.
local notes = require "playthrough.support.notes"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local function expect_levels(music, effects)
  local levels = get("MenuManager.levels")
  if math.abs(levels[1] - music) > 0.01 or math.abs(levels[2] - effects) > 0.01 then
    error(("expected %g and %g dB, not %g and %g"):format(music, effects, levels[1], levels[2]), 2)
  end
end

local function flip(switch)
  tap(switch)
  wait(0.2)
end

store("FirstTime", false)
launch()
settle()
expect_levels(0, 0)

-- Across the room a touch on the settings' panel walks up to it, and the choice is made there.
for _, language in ipairs { "Russian", "English" } do
  tap(language)
  settle()
  walking.expect_at("T_ToTheSettings")
  assert(stored("Language") == language, "a touch from across the room chose " .. tostring(stored("Language")))
  back()
  settle()
end

-- A tap on the way waits for the arrival.
tap("T_MenuPC")
settle()
tap("Follow")
assert(table.concat(reported(), " "):find("Opened Instagram http"), "the page was not opened")
back()
wait(1)
tap("T_ToTheSettings")
settle()
walking.expect_at("T_ToTheSettings")

-- The knobs stop at the ends of their tracks.
-- The lit part of a track runs to the knob.
local function lit(kind) return get(kind .. "Level.active") and get(kind .. "Level.localScale.x") or 0 end
drag("musicSliderTrigger", -700, 0)
expect_levels(-100, 0)
assert(get("T_MusicVolume.material") == "musicDisabledMaterial")
assert(lit("music") == 0 and lit("SFX") == 1, "the lit parts do not show the levels")
drag("musicSliderTrigger", 600, 0)
expect_levels(0, 0)
assert(lit("music") == 1, "a full track is not lit all along")

for _, language in ipairs { "Russian", "English", "Russian" } do
  tap(language)
  assert(stored("Language") == language and get("RotateCam.language") == language)
end
drag("musicSliderTrigger", -125, 0)
drag("SFXSliderTrigger", -225, 0)
local music, effects = -20, -40 -- the first 25 pixels only take hold of the knob
expect_levels(music, effects)

-- A muted slider does not move.
flip("T_MusicVolume")
flip("T_SFXVolume")
drag("musicSliderTrigger", -200, 0)
expect_levels(-79, -79)
flip("T_MusicVolume")
flip("T_SFXVolume")
expect_levels(music, effects)

-- From afar the knobs take no touch.
walking.back_to("null")
assert(not get("musicSliderTrigger.active") and walking.is_open("T_ToTheSettings"))

launch()
settle()
assert(get("RotateCam.language") == "Russian" and get("russianScreen.material") == "russianOn")
expect_levels(music, effects)

saving.relaunch()
assert(scene() == "Base" and get("RotateCam.language") == "Russian")
notes.open_pause()
flip("MusicSwitch")
expect_levels(-80, effects)
flip("SFXSwitch")
expect_levels(-80, -80)
flip("SFXSwitch")
flip("MusicSwitch")
expect_levels(music, effects)

-- Beyond a teleport a switch still shows the silence, and one press ends it.
resume("Teleporter", { NatureZoneUnlocked = true })
notes.open_pause()
flip("MusicSwitch")
flip("PauseButton")
tap("ToTheNatureZone")
wait_until(function() return scene() == "NatureZone" end, 5)
settle()
expect_levels(-80, 0)
assert(get("MusicSwitch.material") == "musicDisabledMaterial" and get("SFXSwitch.material") == "SFXEnabledMaterial")
notes.open_pause()
flip("MusicSwitch")
expect_levels(0, 0)
