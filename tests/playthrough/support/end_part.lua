-- The platform, the keypads and the end puzzles, by touch.
local buttons = require "playthrough.support.buttons"
local items = require "playthrough.support.items"
local walking = require "playthrough.support.walking"

local end_part = {}

end_part.codes = {
  endRoomLabDoorScript = { "First", "Second", "Third", "Fourth", "Seventh", "Eighth" },
  storyTunnel2DoorScript = { "First", "Second" },
  storyTunnel3DoorScript = { "First", "Second", "Third", "Fourth" },
  storyTunnel4DoorScript = { "First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh" },
}

function end_part.press(...) buttons.press_in_turn({ ... }, 0.1) end

local function wait_for(viewpoint)
  wait_until(function() return get("RotateCam.lastCollider") == viewpoint end, 30)
  settle()
end

function end_part.enter_code(door)
  end_part.press(table.unpack(end_part.codes[door]))
  wait_until(function() return get(door .. ".opened") end, 5)
  wait(0.2)
end

-- From the fork to the end room's door.
function end_part.ride_out()
  tap("T_LastPlatform")
  wait_for("T_EndRoomDoor")
end

-- From anywhere beyond the lava to the fork.
function end_part.ride_back()
  walking.back_to("T_EndRoomDoor")
  wait_until(function() return get("backON.active") end, 10)
  back()
  wait_for("T_LastPlatform2")
  walking.back_to("T_GameEndPartFork")
end

-- Does something at one of the end room's places, and returns to its middle.
function end_part.visit(marker, action)
  walking.go(marker)
  action()
  walking.back_to("T_EndRoom")
end

function end_part.power(side, activator)
  end_part.visit("T_" .. side .. "EndGenerator", function()
    items.use(activator, "RP_ActivatorTo" .. side .. "EndEngineActivator")
  end)
end

function end_part.open_panels()
  for switch = 1, 5 do end_part.press("LastRoomSwitcher" .. switch) end
  end_part.press("LastRedButton", "LastYellowButton", "LastGreenButton", "LastPurpleButton")
  wait(1.2)
end

function end_part.insert(...)
  for _, diamond in ipairs { ... } do items.use(diamond, "RP_DiamondToDIAMONDMACHINE") end
end

function end_part.send_drone_away()
  tap("HintButton")
  wait(1.5)
end

return end_part
