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

-- Runs the script under --taps-only in a small world of its own, made of those files, and gives what it printed.
local function in_world(files, source)
  local folder = io.popen("mktemp -d"):read()
  os.execute("mkdir " .. runs.quoted(folder .. "/sounds"))
  for name, text in pairs(files) do assert(io.open(folder .. "/" .. name, "w")):write(text):close() end
  local script = folder .. "/script.lua"
  assert(io.open(script, "w")):write(source):close()
  local process = io.popen(("%s --world %s --taps-only %s 2>&1"):format(runs.quoted(arg[-1]), runs.quoted(folder),
    runs.quoted(script)))
  local output = process:read "a"
  process:close()
  os.execute("rm -r " .. runs.quoted(folder))
  return output
end

-- The same drone, played again a little and much more softly: 7 dB under the others it is still heard, 13 dB under it
-- is covered. A small world of its own, so that nothing else sounds.
checks.equal(in_world({
  ["scenes.yaml"] = "- {name: Main Menu, file: drones.yaml}",
  ["sounds/tones.yaml"] = "drone: {seconds: 1, level: -12, loop: true, layers: [{pitch: 100}]}",
  ["drones.yaml"] = [[
- {name: Rig, RotateCam: {}, Camera: {main: true}, AudioListener: {}}
- each: [1, 0.45, 0.22]
  do: [{at: [0, 0, 10], AudioSource: {clip: drone, loop: true, playOnStart: true, range: 40, volume: $item}}]
]],
}, [[
  launch()
  local levels = {}
  for _, sound in ipairs(heard()) do levels[#levels + 1] = ("%.0f"):format(sound.level) end
  print(table.concat(levels, " "))
]]), "-20 -27\n")

-- Scenery just before a collider passes for its frame, but not for what hides it: a marker whose glow stands behind a
-- pane, and a key under a shut lid, are neither seen nor touched; the marker in the open is.
checks.equal(in_world({
  ["scenes.yaml"] = "- {name: Main Menu, file: box.yaml}",
  ["box.yaml"] = [[
- {name: Rig, RotateCam: {}, Camera: {main: true}}
- {box: [3.5, 3.5, 0.2], at: [-4, 0, 19.2]}
- {name: Beacon, at: [-4, 0, 21], Collider: {sphere: 3}, Marker: {}, children: [{name: Glow, quad: 1.2}]}
- {name: Signal, at: [4, 0, 21], Collider: {sphere: 3}, Marker: {}, children: [{name: Glow, quad: 1.2}]}
- name: Chest
  at: [0, -4, 20]
  children: [{name: Lid, box: [3, 3, 0.2], at: [0, 0, -1.5]}, {name: Key, sphere: 2, Collider: {}}]
]],
}, [[
  launch()
  local function refused(name) return select(2, pcall(tap, name)):match ": tap: (.*)" end
  print(table.concat(tappable(), " "), refused "Beacon", refused "Key", seen "Beacon", seen "Key")
]]), "Signal\tBeacon: not in view\tKey: not in view\tnil\tnil\n")
