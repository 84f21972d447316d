-- Under --taps-only a script learns what the screen and the loudspeaker give, and no more.
local checks = require "support.checks"
local runs = require "support.runs"

local function perceived(source)
  local succeeded, output = runs.run("--taps-only", "launch() " .. source)
  assert(succeeded, output)
  return output
end

-- Whatever keeps a touch from a thing, it reads as the thing not being there: missing, inactive, switched off, out of
-- the view, too small, covered, hidden or drawing nothing; and the finger gives up at once, as for a name that nothing
-- has, without turning the view towards it.
local refusals = {}
for _, name in ipairs { "Nowhere", "Spade", "Off", "Wall", "Above", "Tiny", "Shaded", "Walled", "Peeping", "Draught" } do
  refusals[#refusals + 1] = ("refused %q"):format(name)
end
checks.equal(perceived(([[
  local function refused(name)
    local before = frames()
    return select(2, pcall(tap, name)):match ": tap: (.*)" .. " after " .. frames() - before
  end
  print(%s)
]]):format(table.concat(refusals, ", "))),
  "Nowhere: not in view after 0\tSpade: not in view after 0\tOff: not in view after 0\tWall: not in view after 0\t"
    .. "Above: not in view after 0\tTiny: not in view after 0\tShaded: not in view after 0\t"
    .. "Walled: not in view after 0\tPeeping: not in view after 0\tDraught: not in view after 0\n")

-- A thing out of sight and a name that nothing has look alike; what can be touched is what is drawn on the screen now,
-- and a socket is seen by its cup.
checks.equal(perceived [[
  print(seen 'Lamb', seen 'Walled', seen 'Ahead'.pixels > 0, table.concat(tappable(), ' '))
  tap 'Socket'
  print(get 'RotateCam.lastCollider')
]], "nil\tnil\ttrue\tAhead BackButton Socket Wheel\nSocket\n")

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

-- The same drone, played again a little and much more softly: 7 dB under the others it is still heard, 13 dB under it
-- is covered. A small world of its own, so that nothing else sounds.
local folder = io.popen("mktemp -d"):read()
local files = {
  ["scenes.yaml"] = "- {name: Main Menu, file: drones.yaml}",
  ["sounds/tones.yaml"] = "drone: {seconds: 1, level: -12, loop: true, layers: [{pitch: 100}]}",
  ["drones.yaml"] = [[
- {name: Rig, RotateCam: {}, Camera: {main: true}, AudioListener: {}}
- each: [1, 0.45, 0.22]
  do: [{at: [0, 0, 10], AudioSource: {clip: drone, loop: true, playOnStart: true, range: 40, volume: $item}}]
]],
}
os.execute("mkdir " .. runs.quoted(folder .. "/sounds"))
for name, text in pairs(files) do assert(io.open(folder .. "/" .. name, "w")):write(text):close() end
local script = folder .. "/listen.lua"
assert(io.open(script, "w")):write [[
  launch()
  local levels = {}
  for _, sound in ipairs(heard()) do levels[#levels + 1] = ("%.0f"):format(sound.level) end
  print(table.concat(levels, " "))
]]:close()
local process = io.popen(("%s --world %s --taps-only %s 2>&1"):format(runs.quoted(arg[-1]), runs.quoted(folder),
  runs.quoted(script)))
local levels = process:read "a"
process:close()
os.execute("rm -r " .. runs.quoted(folder))
checks.equal(levels, "-20 -27\n")
