-- The symbol machines and their switch.
local items = require "playthrough.support.items"
local refusal = require "game.support.refusal"
local room = require "playthrough.support.control_room"
local start = require "game.control_room.support.start"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function check()
  back_to("T_ControlRoomMazePart")
  go("T_ControlRoomSwitcher")
  return get("RotateCam.controlRoomSymbolProgress")
end

local function height() return get("leftSymbolMaze.holder.localPosition.y") end

start.in_hall()
go("T_ControlRoomDoor")
refusal.out_of_reach("T_ControlRoomCenter", "its collider is off", "the vault is shut")
back_to("T_ControlRoomMazePart")

-- Only the ring in the holder turns, and only from close by.
go("T_ControlRoomSymbolMaze")
refusal.out_of_reach("middleGrip", "covered by GalleryBounds", "a ring turned from afar",
  function(grip) drag(grip, -240, 0) end)
go("T_ControlRoomSymbolOne")
drag("upperGrip", -480, 0)
assert(get("leftSymbolMaze.upperRotator.localEuler.y") == 0)
drag("middleGrip", -480, 0)
wait(1)
assert(math.abs(get("leftSymbolMaze.middleRotator.localEuler.y") - 180) < 1, "it snaps to a side")
assert(get("leftSymbolMaze.side") == 1, "a ring that does not count leaves the side")
items.take("SaveCardControlRoom(ControlRoom)")
back_to("T_ControlRoomSymbolMaze")

-- Three of four: three lamps, and the machines stand still until the switch goes back.
for n = 1, 3 do room.set_machine(room.machines[n]) end
assert(check() == 3 and not get("RotateCam.controlRoomSymbolMazeCompleted"))
assert(get("leftLightAnim.Animator.state") == "RedLightEnable" and get("rightLightAnim.Animator.state") == "RedLightDisable")
-- The walk there has taken the switch's trigger, though not its screen: each visit throws it once.
refusal.out_of_reach("T_ControlRoomSwitcher", "inactive", "a second tap throws the switch back")
assert(get("ControlRoomSwitcherScreen.active") and get("controlRoomSwitcherScreen.material") == "switcherLeftMaterial")
local stopped_at = height()
back_to("T_ControlRoomMazePart")
go("T_ControlRoomSymbolMaze", "T_ControlRoomSymbolOne")
drag("leftSymbolMaze", 0, -300)
wait(60)
assert(math.abs(height() - stopped_at) < 0.01)
assert(check() == 0 and get("leftLightAnim.Animator.state") == "RedLightDisable")
drag(nil, 0, -400)
assert(stopped_at - height() < 0.2, "the touch on the stopped machine was taken up")

-- There is time for a slow player, but in the end the holders sink away.
back_to("T_ControlRoomMazePart")
go("T_ControlRoomSymbolMaze")
wait(120)
assert(get("leftSymbolMaze.stage") ~= "upper" and get("middleSymbolMaze.stage") ~= "middle")
room.set_machine(room.machines[4])
for n = 1, 2 do
  room.set_machine { marker = room.machines[n].marker, ring = room.machines[n].ring, lift = room.machines[n].lift, turns = 0 }
end
wait(30)
assert(check() == 4 and get("RotateCam.controlRoomSymbolMazeCompleted"))
assert(check() == 4, "the switch has done its work")

-- A tap on the way to the hall throws the switch at once; the walk there follows on arrival, and takes its trigger.
start.in_hall()
go("T_ControlRoomSymbolMaze")
back()
wait(0.3)
tap("T_ControlRoomSwitcher")
assert(get("RotateCam.onWayCollider") == "T_ControlRoomSwitcher" and get("RotateCam.controlRoomSwitchLeft"))
settle()
walking.expect_at("T_ControlRoomSwitcher")
assert(get("RotateCam.controlRoomSwitchLeft") and not get("T_ControlRoomSwitcher.active"), "the replay threw it again")
