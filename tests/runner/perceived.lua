-- Under --taps-only a script learns what the screen and the loudspeaker give, and no more.
local checks = require "support.checks"
local runs = require "support.runs"

local function perceived(source)
  local succeeded, output = runs.run("--taps-only", "launch() " .. source)
  assert(succeeded, output)
  return output
end

-- Whatever keeps a touch from a thing, it reads as the thing not being there: missing, inactive, switched off, out of
-- the view, too small, covered or hidden.
local refusals = {}
for _, name in ipairs { "Nowhere", "Spade", "Off", "Wall", "Above", "Tiny", "Shaded", "Walled" } do
  refusals[#refusals + 1] = ("select(2, pcall(tap, %q)):match ': tap: (.*)'"):format(name)
end
checks.equal(perceived(("print(%s)"):format(table.concat(refusals, ", "))),
  "Nowhere: not in view\tSpade: not in view\tOff: not in view\tWall: not in view\tAbove: not in view\t"
    .. "Tiny: not in view\tShaded: not in view\tWalled: not in view\n")

-- A thing out of sight and a name that nothing has look alike; what can be touched is what is on the screen now.
checks.equal(perceived "print(seen 'Lamb', seen 'Walled', seen 'Ahead'.pixels > 0, table.concat(tappable(), ' '))",
  "nil\tnil\ttrue\tAhead BackButton Peeping Wheel\n")

-- Of three sounds, the drone covers the murmur at its own pitch but not the whistle far above; each is known by its
-- level, side and band, is new only the first time it is heard, and has no clip or age.
local listen = [[
  local first, again = heard(), heard()
  local drone, whistle = first[1], first[2]
  print(#first, drone.side < -0.5, drone.band, whistle.side > 0.5, whistle.band, drone.level - whistle.level > 10,
    drone.new and whistle.new, again[1].new or again[2].new, drone.clip, drone.age)
]]
checks.equal(perceived(listen), "2\ttrue\t100\ttrue\t3200\ttrue\ttrue\tfalse\tnil\tnil\n")
local _, unmasked = runs.run("", "launch() " .. listen)
assert(unmasked:find "^3\ttrue\t100\ttrue\t3200\ttrue\ttrue\tfalse\tdrone\t0", unmasked)
