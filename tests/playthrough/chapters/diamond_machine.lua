-- From the end room through the story tunnel and back, to the explosion.
local end_part = require "playthrough.support.end_part"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local notes = require "playthrough.support.notes"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to, visit = walking.go, walking.back_to, end_part.visit
local five = { "purpleDiamond", "blueDiemond", "redDiamond", "greenDiamond", "yellowDiamond" }

local function fetch_the_stored_diamonds()
  saving.open_holder("endGame")
  for _, colour in ipairs { "Blue", "Red", "Green", "Yellow" } do items.take(colour .. "Diamond(CrossroadDiamonds)") end
  -- The purple one is there unless it has been carried since it was found.
  if items.shows("PurpleDiamond(CrossroadDiamonds)") then items.take("PurpleDiamond(CrossroadDiamonds)") end
  saving.close_holder()
  saving.save_here("endGame")
end

local function open_the_tunnel()
  go("T_StoryTunnelDoor")
  notes.read_note("Note_StoryTunnel1Note")
  for _, diamond in ipairs(five) do items.use(diamond, "RP_DiamondToStoryTunnelDoor") end
  wait_until(function() return get("StoryTunnelDoor.opened") end, 5)
  back_to("T_GameEndPartFork")
end

local function fetch_the_orange_diamond()
  go("T_StoryTunnelDoor")
  for door = 2, 4 do
    go("T_StoryTunnel" .. door .. "Door")
    if door < 4 then notes.read_note("Note_StoryTunnel" .. door .. "Note") end
    end_part.enter_code("storyTunnel" .. door .. "DoorScript")
  end
  go("T_StoryTunnelSkeleton")
  notes.read_note("Note_StoryTunnel4Note")
  items.take("OrangeDiamond(OrangeDiamond)")
  back_to("T_StoryTunnel4Door")
  go("T_StoryTunnelSave")
  saving.save_here("storyTunnel")
  back_to("T_GameEndPartFork")
end

local function go_to_the_machine()
  end_part.ride_out()
  go("T_EndRoom", "T_DIAMONDMACHINE")
end

return function()
  walking.expect_at("T_EndRoom")
  visit("T_EndRoomSave", fetch_the_stored_diamonds)
  end_part.ride_back()
  open_the_tunnel()

  -- The door has filled every cell.
  go_to_the_machine()
  end_part.insert(table.unpack(five))
  assert(get("ExplosionActivation.blocked"), "the drone does not block the machine")
  hints.turned = true
  saving.story_saved("DiamondMachine")
  end_part.ride_back()
  fetch_the_orange_diamond()

  go_to_the_machine()
  end_part.send_drone_away()
  end_part.insert("orangeDiamond")
  assert(scene() == "EndScene", "the explosion did not lead to the ending")
  saving.story_saved("Explosion")
end
