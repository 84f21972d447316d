-- What a command cannot do is refused at the call, with what was wrong; nothing it is given plays on for ever.
local checks = require "support.checks"

launch()
local before = frames()
for _, case in ipairs {
  { "game seconds, not %-1", wait, -1 },
  { "game seconds, not %-?nan", wait, 0 / 0 },
  { "game seconds, not inf", wait, math.huge },
  { "from 0 to 3600 game seconds, not 1000000000000", wait, 1e12 },
  { "game seconds, not %-?nan", wait_until, function() return false end, 0 / 0 },
  { "game seconds, not %-2", hold, "Ahead", -2 },
  { "game seconds, not %-?nan", hold, nil, 0 / 0 },
  { "game seconds, not %-1", drag, nil, 10, 0, -1 },
  { "an empty name names nothing", tap, "" },
  { "an empty name names nothing", hold, "", 1 },
  { "an empty name names nothing", seen, "" },
  { "a name is longer than 1000 bytes", tap, ("a"):rep(1001) },
  -- A path is followed step by step, and is no longer than a name may be.
  { "a path is longer than 1000 bytes", get, ("a."):rep(50000) },
  { "a path is longer than 1000 bytes", set, ("a."):rep(50000), 1 },
  -- A folder that cannot be there on any machine: the null device is no folder, so nothing is ever written.
  { "there is no folder /dev/null", shot, "/dev/null/x.png" },
} do
  checks.fails(case[1], table.unpack(case, 2, 6))
end
checks.equal(frames(), before)

-- A long name is quoted in part, as the world's refusals quote what they found.
for _, case in ipairs {
  { "tap: n+%.%.%.: not found in the scene$", tap, ("n"):rep(1000) },
  { "get: n+%.%.%. is neither a class nor an object of the scene$", get, ("n"):rep(1000) },
  { "shot: cannot write h+%.%.%.: the name is longer than the system allows$", shot, ("h"):rep(100000) },
} do
  local succeeded, message = pcall(table.unpack(case, 2))
  assert(not succeeded and message:find(case[1]) and #message < 200, message)
end

-- Up to the limit a wait is taken, to the frame.
wait(0)
checks.equal(frames(), before)
wait(1)
checks.equal(frames(), before + 60)
local function padded(length) return "RotateCam.things." .. ("0"):rep(length - 18) .. "1" end
checks.equal(get(padded(1000)), "Ahead")
checks.fails("a path is longer than 1000 bytes", get, padded(1001))
