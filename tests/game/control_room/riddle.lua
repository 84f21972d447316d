-- The ball comes free only when both walls are right at once.
local items = require "playthrough.support.items"
local room = require "playthrough.support.control_room"
local start = require "game.control_room.support.start"
local walking = require "playthrough.support.walking"

local function visit(place)
  walking.back_to("T_ControlRoomDoor")
  walking.go(place)
end

local function ball_is_free()
  visit("T_ControlRoomCenter")
  return pcall(items.take, "Dungeon5ElectroBall(ControlRoom)")
end

start.in_hall { SymbolMazeCompleted = true }
walking.go("T_ControlRoomDoor", "T_ControlRoomLeftMaze")
for _, row in ipairs { "F", "S", "T", "Fr" } do
  for _, column in ipairs { "Third", "Second", "First" } do
    tap(row .. column)
    assert(get(row .. column .. ".material") == "greenScreenWithADot", row .. column)
  end
end
assert(not get("ControlRoomElectroBallMaze.leftCompleted"))
room.solve_rows()
assert(get("ControlRoomElectroBallMaze.leftCompleted"))
tap("TFirst")
assert(get("TThird.material") == "redScreen" and get("TFirst.material") == "greenScreenWithADot")
assert(get("ControlRoomElectroBallMaze.leftAS.clip") == "engineDeactivationSound")

visit("T_ControlRoomRightMaze")
room.solve_colours()
assert(not ball_is_free())

visit("T_ControlRoomLeftMaze")
tap("TThird")
assert(ball_is_free())
