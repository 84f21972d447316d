-- Under --taps-only a script at the meadow's start reaches only what the picture shows: the markers to the rocks stand
-- out of sight behind the cliff and the engine, so that a tap turns the view to one first, and the drone tells of the
-- puzzle at hand only while it is open.
if arg[1] == "as_a_player" then
  launch()
  settle()
  local function unread(path) return select(2, pcall(get, path)):match ": get: (.*)" or "read" end
  local shown = " " .. table.concat(tappable(), " ") .. " "
  print(shown:find " T_ToTheLever1 " ~= nil, shown:find "Rock" == nil, seen "T_ToTheRightRock", seen "T_ToTheWrongRock")
  print(unread "HintManager.currentMaze")
  tap "HintButton"
  wait_until(function() return get("hintyScreensAnim.Animator.time") > 1.2 end, 3)
  print(get "HintManager.currentMaze")
  tap "HintButton"
  wait_until(function() return get("RotateCam.screenIsFree") end, 10)
  local before = frames()
  tap "T_ToTheRightRock"
  print(frames() - before > 10)
  return
end

local function quoted(text) return "'" .. text:gsub("'", "'\\''") .. "'" end
local process = io.popen(("exec %s --taps-only %s as_a_player 2>&1"):format(quoted(arg[-1]), quoted(arg[0])))
local output = process:read "a"
assert(process:close(), output)
local expected = "true\ttrue\tnil\tnil\nHintManager.currentMaze: not found\nDiamondReplaceMaze\ntrue\n"
assert(output == expected, "as a player sees the meadow's start:\n" .. output)
