-- A keypad door opens for its code alone, and stays open.
local end_part = require "playthrough.support.end_part"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local start = require "game.end_part.support.start"
local walking = require "playthrough.support.walking"

local function try_wrong_codes(door, marker)
  local code = end_part.codes[door]
  local last = code[#code]
  -- A key that does not count, or one pressed twice, undoes all before it.
  for _, spoiler in ipairs { "Ninth", code[1] } do
    end_part.press("Ninth", table.unpack(code, 1, #code - 1))
    assert(get(door .. ".currentProgress") == #code - 1)
    end_part.press(spoiler, last)
    assert(get(door .. ".currentProgress") == 1, door .. " kept its count after " .. spoiler)
  end
  wait(3)
  assert(not get(door .. ".opened") and not get(marker .. ".Collider.enabled"), door .. " opened")
  end_part.press("Ninth")
end

start.at_fork { StoryTunnelDoorOpened = true }
end_part.ride_out()
try_wrong_codes("endRoomLabDoorScript", "T_EndRoom")
end_part.enter_code("endRoomLabDoorScript")
end_part.ride_back()

walking.go("T_StoryTunnelDoor", "T_StoryTunnel2Door")
for index, marker in ipairs { "T_StoryTunnel3Door", "T_StoryTunnel4Door", "T_StoryTunnelSave" } do
  local door = "storyTunnel" .. index + 1 .. "DoorScript"
  try_wrong_codes(door, marker)
  end_part.enter_code(door)
  walking.go(marker)
end

saving.save_here("storyTunnel")
saving.relaunch()
for door in pairs(end_part.codes) do
  assert(get(door .. ".opened") and get(door .. ".localPosition.y") == -2.09, door .. " is shut again")
end

-- Nothing is in the way out, through the final door and back in.
resume("StoryTunnelCaveSave", { StoryTunnelDoorOpened = true, StoryTunnel2DoorOpened = true,
  StoryTunnel3DoorOpened = true, StoryTunnel4DoorOpened = true })
collisions()
walking.back_to("T_MountainCaveFourthPart")
assert(get("RotateCam.raycastCheckOptimization") == "MountainCave")
walking.go("T_GameEndPartFork", "T_StoryTunnelDoor", "T_StoryTunnel2Door")
walking.expect_clear_ways()
