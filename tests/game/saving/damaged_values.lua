-- Stored values that no game could have written cost the player neither a knob, nor the laser, nor the ending.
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

-- A finished machine without its checkpoint goes off again, and leads to the ending.
local finished = { LeftEndPuzzleCompleted = true, RightEndPuzzleCompleted = true }
for _, colour in ipairs { "blue", "red", "cyan", "green", "yellow", "purple", "orange" } do
  finished[colour .. "DiamondPosition"] = "DiamondMachine"
end
resume("nonsense", finished)
wait_until(function() return scene() == "EndScene" end, 20)
