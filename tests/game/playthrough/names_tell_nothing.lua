-- The playthrough chooses as a player does, from what is seen and heard: nowhere in it does a name that tells the
-- answer stand, not even as a piece from which a tap is built. Each entry is a piece of the world's names that says
-- which way is right.
local telling = {
  "FakeLadderMazeRight", "FakeLadderMazeWrong", -- the ladders, told apart by the exit sign's colour
  "RightRock", "WrongRock", -- the machines in the meadow's rocks, told apart by the diamond that shows in one
  "LastFloorTrap", -- the last floor's second yellow portal
}

local function quoted(text) return "'" .. text:gsub("'", "'\\''") .. "'" end

local here = debug.getinfo(1, "S").source:match("^@(.-)[^/]*$")
local folder = here .. "../../playthrough/"
local listing = assert(io.popen("cd " .. quoted(folder) .. " && find . -name '*.lua' | sort"))
local files = {}
for file in listing:lines() do files[#files + 1] = file:sub(3) end
assert(listing:close())

local faults, read = {}, {}
for _, file in ipairs(files) do
  read[file] = true
  local number = 0
  for line in io.lines(folder .. file) do
    number = number + 1
    for _, name in ipairs(telling) do
      if line:find(name, 1, true) then faults[#faults + 1] = ("%s:%d: %s"):format(file, number, name) end
    end
  end
end

for _, file in ipairs { "whole_game.lua", "chapters/meadow.lua", "support/portals.lua" } do
  assert(read[file], "the playthrough's " .. file .. " was not read")
end
assert(#faults == 0, "the playthrough names what tells the answer:\n" .. table.concat(faults, "\n"))
