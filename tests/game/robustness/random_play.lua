-- Random play never breaks the game. Each round begins from one of the playthrough's saves.
-- Options: `seed=N` for the first round, `rounds=N`, `frames=N` for each round, and `midway`, which lets each round
-- take over from the playthrough at a random tap instead.
local monkey = require "game.robustness.support.monkey"
local options = require "playthrough.support.options"
local saves = require "game.robustness.support.saves"
local saving = require "playthrough.support.saving"

local taps = 0
local starts = saves.of_the_playthrough(function() taps = taps + 1 end)

local function begin_from_a_save(seed)
  local save = starts[seed % #starts + 1]
  replace_store(save)
  saving.relaunch()
  wait(0.3)
end

local function take_over_midway()
  local left = math.random(taps)
  saves.play_through(function()
    left = left - 1
    return left == 0
  end)
end

local first, played, failures = tonumber(options.seed or 1), 0, 0
for seed = first, first + tonumber(options.rounds or #starts) - 1 do
  math.randomseed(seed)
  local begin = options.midway and take_over_midway or begin_from_a_save
  begin(seed)
  local before = frames()
  local passed, reason = pcall(monkey.play, tonumber(options.frames or 4000))
  played = played + frames() - before
  if not passed then
    failures = failures + 1
    print(("%s\nseed=%d failed: %s\n"):format(monkey.last_moves(tonumber(options.moves or 25)), seed, reason))
  end
end
print(("%d frames of random play, at %d viewpoints"):format(played, #saves.keys(monkey.visited)))
assert(failures == 0, failures .. " rounds failed")
