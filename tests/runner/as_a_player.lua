-- Under --taps-only a script reads of the game's state only what it waits for and checks, writes pictures only into
-- the folder for shots, and sees nothing through a panel of the interface.
local checks = require "support.checks"
local runs = require "support.runs"

local quoted = runs.quoted

local function temporary_folder()
  local folder = os.tmpname()
  assert(os.remove(folder) and os.execute("mkdir " .. quoted(folder)))
  return folder
end

local function run(options, source)
  local succeeded, output = runs.run(options, source)
  assert(succeeded, output)
  return output
end

-- Of the state, the listed paths; anything else fails just as a name that nothing has.
checks.equal(run("--taps-only", [[
  launch()
  local function failure(path) return select(2, pcall(get, path)):match ": get: (.*)" end
  print(get "RotateCam.lastCollider", failure "RotateCam.things.2", failure "Nowhere.active",
        failure "RotateCam.launchTaps", failure(("a."):rep(50000)):sub(1, 20))
]]), "\tRotateCam.things.2: not found\tNowhere.active: not found\tRotateCam.launchTaps: not found\ta.a.a.a.a.a.a.a.a.a.\n")

-- The drone's words, only while they are drawn.
checks.equal(run("--taps-only", [[
  launch()
  print(select(2, pcall(get, "hintText.text")):match ": get: (.*)")
  tap "BackButton"
  print(get "hintText.text")
]]), "hintText.text: not found\nTurn the wheel\n")

-- Of the store, the keys that tell of what the player saw saved; any other reads as absent, also one whose name
-- begins or ends like a listed one. A store such as a save leaves, with the answers that the game drew.
local data = temporary_folder()
run("--data " .. quoted(data), [[
  for key, value in pairs {
    SaveLight = "LabSaveLight", PlayerPositionSave = "CrossroadSave", ResearcherProgress = 4, GameCompleted = false,
    currentMaze = "DiamondReplaceMaze", blueDiamondPosition = "WrongRock", FinalCode = 4711, ["1CellItem"] = "Pickaxe",
    SaveLight2 = "x", saveLight = "x", LastGameCompleted = true, Language = "English",
  } do
    store(key, value)
  end
]])
checks.equal(run("--taps-only --data " .. quoted(data), [[
  local keys = stored_keys()
  table.sort(keys)
  print(stored "SaveLight", stored "FinalCode", stored "currentMaze", table.concat(keys, " "))
]]), "LabSaveLight\tnil\tnil\tGameCompleted PlayerPositionSave ResearcherProgress SaveLight\n")
assert(os.execute("rm -r " .. quoted(data)))

-- A panel drawn over the middle of the view hides what lies behind it, to the touch as to the eye, though it shows
-- faintly through.
checks.equal(run("--taps-only", [[
  launch()
  tap "BackButton"
  print(table.concat(tappable(), " "), select(2, pcall(tap, "Ahead")):match "tap: (.*)", seen "Ahead", seen "Wheel" ~= nil)
]]), "BackButton Socket Wheel\tAhead: not in view\tnil\ttrue\n")
local _, seen_through = runs.run("", "launch() tap 'BackButton' tap 'Ahead'")
assert(seen_through:find "tap: Ahead.*: covered by Curtain", seen_through)

-- A picture goes into the folder for shots, counted from it, and nowhere else: not into a folder beside it whose name
-- begins with the same letters.
local shots = temporary_folder()
local beside = "../" .. shots:match "[^/]+$" .. "-beside.png"
checks.equal(run("--taps-only --shots " .. quoted(shots), ([[
  launch()
  shot "inside.png"
  for _, name in ipairs { "../outside.png", "/tmp/outside.png", "inside.png/..", %q } do
    print(select(2, pcall(shot, name)):match "shot: (.*)")
  end
]]):format(beside)):gsub(shots:gsub("%p", "%%%0"), "SHOTS"), [[
../outside.png is not a file in the folder for shots, SHOTS
/tmp/outside.png is not a file in the folder for shots, SHOTS
inside.png/.. is not a file in the folder for shots, SHOTS
]] .. beside .. " is not a file in the folder for shots, SHOTS\n")
assert(not io.open(shots .. "-beside.png"), "a shot was written beside the folder for shots")
assert(os.remove(shots .. "/inside.png") and os.remove(shots))
local _, unnamed = runs.run("--taps-only", "launch() shot 'inside.png'")
assert(unnamed:find "no folder for shots was given; start with %-%-shots DIR", unnamed)
