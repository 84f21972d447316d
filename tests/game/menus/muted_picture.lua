-- A sound switch shows the muted picture at half a percent or less, whatever made it silent.
local notes = require "playthrough.support.notes"
local saving = require "playthrough.support.saving"

local function expect(switch, picture)
  local shown = get(switch .. ".material")
  if shown ~= picture then error(("%s shows %s, not %s"):format(switch, shown, picture), 2) end
end

local function flip(switch)
  tap(switch)
  wait(0.2)
end

-- The knob's stored place: 30 units from the silent end make 100 percent.
for _, case in ipairs {
  { z = 204, picture = "SFXDisabledMaterial" },
  { z = 203.86, picture = "SFXDisabledMaterial" },
  { z = 203.84, picture = "SFXEnabledMaterial" },
  { z = 174, picture = "SFXEnabledMaterial" },
} do
  store("FirstTime", false)
  store("SFXVolumeSliderPos", { 235.711, -40.803, case.z })
  launch()
  settle()
  expect("T_SFXVolume", case.picture)
end

-- Switched off and on again at the silent end, it is still silent.
tap("T_ToTheSettings")
settle()
drag("SFXSliderTrigger", -700, 0)
expect("T_SFXVolume", "SFXDisabledMaterial")
flip("T_SFXVolume")
flip("T_SFXVolume")
expect("T_SFXVolume", "SFXDisabledMaterial")

-- So is the pause overlay's switch, on or off, while music that plays shows so.
saving.relaunch()
notes.open_pause()
expect("SFXSwitch", "SFXDisabledMaterial")
expect("MusicSwitch", "musicEnabledMaterial")
flip("SFXSwitch")
flip("SFXSwitch")
expect("SFXSwitch", "SFXDisabledMaterial")
assert(get("MenuManager.levels")[2] <= -99.5)
