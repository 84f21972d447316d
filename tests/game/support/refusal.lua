-- Checks that say why a touch was not taken. A bare `assert(not pcall(tap, name))` passes just as well when the name
-- is misspelt or the thing has been renamed, so each check names the reason:
--
--   refusal.unanswered("Pickaxe(Wall)", { "Pickaxe(Wall).position" }, "the wall gives it back")  -- touched, let be
--   refusal.out_of_reach("T_ToTheLab", "its collider is off", "the lab is shut")  -- the finger cannot touch it
local refusal = {}

-- How long the game is given to show an answer.
refusal.pause = 0.3

local function same(a, b)
  if type(a) == "number" and type(b) == "number" then return math.abs(a - b) < 1e-6 end
  if type(a) ~= "table" or type(b) ~= "table" then return a == b end
  for key, value in pairs(a) do
    if not same(value, b[key]) then return false end
  end
  for key in pairs(b) do
    if a[key] == nil then return false end
  end
  return true
end

local function show(value)
  if type(value) ~= "table" then return tostring(value) end
  local parts = {}
  for _, part in ipairs(value) do parts[#parts + 1] = show(part) end
  return "{" .. table.concat(parts, ", ") .. "}"
end

-- The finger reaches `name` and the game does not answer: each of `seen`, the paths of what a player sees there, is as
-- it was. `act` touches the thing by its name; `tap` unless given. A thing that cannot be touched fails the check.
function refusal.unanswered(name, seen, why, act)
  local before = {}
  for index, path in ipairs(seen) do before[index] = get(path) end
  local touched, message = pcall(act or tap, name)
  if not touched then error(("%s: %s could not be touched: %s"):format(why, name, tostring(message)), 2) end
  wait(refusal.pause)
  for index, path in ipairs(seen) do
    local now = get(path)
    if not same(before[index], now) then
      error(("%s: %s was answered, %s went from %s to %s"):format(why, name, path, show(before[index]), show(now)), 2)
    end
  end
end

-- The finger cannot touch `name`, for the reason that the runner gives about it: "inactive", "its collider is off",
-- "outside the view", "covered by X", "hidden behind X", "too small" or "not found in the scene".
function refusal.out_of_reach(name, reason, why, act)
  local touched, message = pcall(act or tap, name)
  if touched then error(("%s: %s could be touched"):format(why, name), 2) end
  message = tostring(message)
  local at = message:find(name, 1, true)
  if not at or not message:find(": " .. reason, at + #name, true) then
    error(("%s: %s is out of reach for another reason than %q: %s"):format(why, name, reason, tostring(message)), 2)
  end
end

return refusal
