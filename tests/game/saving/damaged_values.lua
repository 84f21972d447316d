-- Stored numbers that no game could have written lose the player neither a slider's knob nor the laser.
local resume = require "game.support.resume"

for _, nonsense in ipairs { { 0 / 0, 0 / 0, 1 / 0 }, { 1e308, 0, 1e308 }, true } do
  resume("CrossroadSave",
         { SFXVolumeSliderPos = nonsense, AfterBridgeLaserPosition = nonsense, AfterBridgeLaserRotation = nonsense })
  assert(stored("SFXVolumeSliderPos")[3] == 174, "the knob is off its track")
  assert(get("MovingLaserMaze.localPosition.x") == -490, "the laser is off its rail")
  assert(#non_finite() == 0)
end

resume("CrossroadSave", { ResearcherProgress = -7 })
tap("Note_CrossroadNote")
assert(stored("ResearcherProgress") == 1)
