-- Each machine can be resumed at, takes a card and saves again. Each holder keeps a diamond over the save.
local can_tap = require "game.support.can_tap"
local items = require "playthrough.support.items"
local land = require "playthrough.support.after_bridge"
local lifts = require "playthrough.support.lifts"
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"

local colours = { "Blue", "Red", "Cyan", "Green", "Purple", "Yellow", "Orange" }

-- `used` is the card's name afterwards, where that is not its own. `look` is where the view turns for the holder.
local machines = {
  { "crossroad", card = "Temple", used = "CrossroadSave", refuses = "Nursery", look = "B_CrossroadSaveDiamonds", diamond = "Red" },
  { "labStart", card = "PortalsExitElevator", refuses = "ControlRoom" },
  { "afterBridge", card = "AfterBridge", look = "B_AfterBridgeSaveDiamonds", diamond = "Blue" },
  { "mountainCave", card = "MountainCave", look = "B_MountainCaveDiamonds", diamond = "Yellow" },
  { "dungeonDescent", card = "Temple", used = "AfterBridgeTemple", refuses = "ThreePortals" },
  { "storyTunnel", checkpoint = "StoryTunnelCaveSave", card = "StoryTunnel", refuses = "Nursery" },
  { "endGame", card = "Temple", refuses = "ControlRoom", look = "B_GameEndDiamonds", diamond = "Cyan" },
  { "nursery", card = "Nursery", refuses = "Temple", look = "B_NurseryDiamonds", diamond = "Green" },
  { "controlRoom", card = "ControlRoom", refuses = "Temple", look = "B_ControlRoomDiamonds", diamond = "Purple" },
  { "threePortals", card = "ThreePortals", refuses = "PortalsEndPart" },
  { "portalsEndPart", card = "PortalsEndPart", refuses = "Nursery" },
  { "natureZone", card = "NatureZone", refuses = "Nursery" },
  { "winterZone", card = "WinterZone", refuses = "ControlRoom" },
}

local function leave_in_holder(machine, id)
  local here = get("RotateCam.lastCollider")
  local function waits() return get("BackWaits.activeInHierarchy") end
  tap("T_" .. machine[1]:gsub("^%l", string.upper) .. "Diamonds")
  wait(0.5)
  assert(waits(), "the back control does not show that it waits for the turn")
  wait_until(function() return get("backON.active") end, 15)
  assert(not waits(), "the back control still waits after the turn")
  local off_goal = (get("RotateCam.angle") - get(machine.look .. ".euler.y") + 180) % 360 - 180
  assert(math.abs(off_goal) < 1, "the view misses the holder")
  assert(get("diamondSaver.Rings.activeInHierarchy"), "the open holder shows no rings")
  for _, colour in ipairs(colours) do assert(can_tap("RP_" .. colour .. "DiamondCrossroad"), colour .. " is out of reach") end
  items.use(id, "RP_" .. machine.diamond .. "DiamondCrossroad")
  saving.close_holder()
  assert(get("RotateCam.lastCollider") == here)
  assert(not get("diamondSaver.Rings.active"), "the shut holder still shows its rings, as if it were a control")
end

for _, machine in ipairs(machines) do
  local place = machine[1]
  local title = place:gsub("^%l", string.upper)
  local checkpoint, slot, card = machine.checkpoint or title .. "Save", "RP_SaveCardTo" .. title .. "Saver", "saveCard" .. machine.card
  local refused = machine.refuses and "saveCard" .. machine.refuses
  local diamond = machine.diamond and (machine.diamond == "Blue" and "blueDiemond" or machine.diamond:lower() .. "Diamond")
  resume(checkpoint, { card, refused, diamond })

  if refused then
    choose(refused)
    refusal.unanswered(slot, { "SaveManager.CellItem2", refused .. "Collider.position" }, place .. " took " .. refused)
    assert(get("RotateCam.selectedCell") == 2, "the refused card is no longer chosen")
    choose(refused)
  end
  items.use(card, slot)
  assert(get(card .. "Collider.name") == ("UsedSave(%s)"):format(machine.used or machine.card))
  wait_until(function() return not get(card .. "Collider.Model.active") end, 2)
  if diamond then leave_in_holder(machine, diamond) end

  store("PlayerPositionSave", "StartSave")
  saving.save_here(place)
  assert(stored("PlayerPositionSave") == checkpoint, place)
  saving.relaunch()
  assert(not items.holds(card) and not get(card .. "Collider.active"), card .. " is back")
  if diamond then
    saving.open_holder(place)
    items.take(machine.diamond .. "Diamond(CrossroadDiamonds)")
  end
end

-- The one holder goes ahead of the player, also of one who resumes in the mine and comes up beside the bridge.
resume("DungeonDescentSave")
lifts.travel("back", "back", "ElevatorButtonDDE", "T_ToBridgeEdge (1)", "back")
land.cross()
assert(math.abs(get("diamondSaver.position.x") - get("afterBridgeHolderMount.position.x")) < 0.01)
