-- The handles, their pillars and the ford to the ladder.
local nature = require "playthrough.support.nature_zone"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local heights = { [0] = -12.8, 17.5, 45.1, 73.8, 97.8 }

local function expect_steps(steps)
  for number, step in ipairs(steps) do
    assert(get(("SaveManager.pillar%dPos"):format(number)) == step, "the step of pillar " .. number)
    assert(math.abs(get(("Pillar%d.localPosition.y"):format(number)) - heights[step]) < 0.5, "the height of pillar " .. number)
  end
  assert(get("T_NatureZoneLadder.active") == (steps[2] == 0), "the ladder's marker")
end

local function to_the_shore()
  walking.back_to("T_NatureZoneStart")
  walking.go("T_NatureZoneOverview", "T_NatureZoneFork")
end

-- A stored number that is no step leaves its pillar as it was built.
resume("NatureZoneSave", { NatureZonePillar3Pos = 7 })
expect_steps { 2, 0, 1, 3 }

-- A handle answers only from its own viewpoint.
to_the_shore()
drag("LH1", 0, 300)
expect_steps { 2, 0, 1, 3 }

for _, steps in ipairs { { 0, 4, 2, 1 }, { 4, 0, 3, 0 } } do
  for number, step in ipairs(steps) do nature.set_pillar(number, step) end
  wait(2)
  expect_steps(steps)
  walking.back_to("T_NatureZoneStart")
  walking.go("T_NatureZoneSave")
  saving.save_here("natureZone")
  saving.relaunch()
  expect_steps(steps)
  to_the_shore()
end

-- A finger that slid onto the handle lets go of it too, and a restored handle is dragged from where it stands.
walking.go("T_NatureZonePillar1")
local function slide(from, to)
  touch("began", from[1], from[2])
  for part = 1, 30 do touch("moved", from[1] + (to[1] - from[1]) * part / 30, from[2] + (to[2] - from[2]) * part / 30) end
  touch("ended", to[1], to[2])
end
slide({ 700, 1320 }, { 170, 1280 })
local height = get("LH2.localPosition.y")
assert(height < 54.77 and height > 54, "the sliding finger did not take the handle")
slide({ 800, 900 }, { 800, 500 })
assert(get("LH2.localPosition.y") == height, "the handle follows a later touch")

-- A pillar splashes as it leaves the water, which sounds for as long as the pillar moves.
walking.back_to("T_NatureZoneFork")
walking.go("T_NatureZonePillar2")
assert(get("PillarWater.volume") == 0 and not get("LH1.soundTrigger"))
drag("LH1", 0, 400)
wait(0.3)
assert(get("Splash2.Animator.state") == "WaterSplash" and get("PillarWater.volume") > 0)
wait(4)
assert(get("Splash2.Animator.state") == "Idle" and get("PillarWater.volume") == 0)
