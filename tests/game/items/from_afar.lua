-- A tap on a receptacle, with its item selected, from the farthest view from which it can be touched, leads there by
-- the walks and sets the item in. Each row begins at a save (in `scene` where the menu would load another), walks
-- `go` (markers, or "back"), and taps `tap`, or where the collider is off until the close view or too small there,
-- touches where `shows` is drawn.
local items = require "playthrough.support.items"
local notes = require "playthrough.support.notes"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local function touch_where_seen(name)
  local shown = seen(name)
  for turn = 1, 8 do
    if shown then break end
    drag(nil, (turn % 2 == 1 and 1 or -1) * 150 * turn, 0)
    wait(0.5)
    shown = seen(name)
  end
  assert(shown, name .. " shows in no direction of " .. get("RotateCam.lastCollider"))
  touch("began", shown.x, shown.y)
  touch("ended", shown.x, shown.y)
end

local function walk(route)
  for _, marker in ipairs(route or {}) do
    if marker == "back" then back() else tap(marker) end
    settle()
  end
end

local open_lids = { RightRockDoorOpened = true, WrongRockDoorOpened = true, blueDiamondPosition = "Cell" }
-- The door controllers can be touched only from their own view.
local cave_controllers = { "back", "T_MountainCaveFork", "T_MountainCaveSecondPart", "T_MountainCaveThirdPart",
  "T_MountainCaveFourthPart", "T_MountainCaveController" }
-- The last engine, carried from the start of the escape, shows in its lift from the last fork on.
local escape = { "T_EndingPlatform", "T_EndingMountainCave", "T_EndingMountainCave2", "T_EndingMountainCave3" }
for leg = 4, 12 do escape[#escape + 1] = "T_Ending" .. leg end
local pickaxes = { "back", "T_MountainCaveFork", "T_MountainCaveSecondPart", "T_MountainCaveSecondPartRight" }
local cases = {
  { save = "StartSave", keys = open_lids, item = "blueDiemond", shows = "RightRockSocket", at = "T_InspectDimondDoor2" },
  { save = "StartSave", keys = open_lids, item = "blueDiemond", shows = "WrongRockSocket", at = "T_InspectDimondDoor" },
  { save = "CrossroadSave", go = { "back" }, item = "activator", shows = "RP_ActivatorToBridgeUpMount",
    at = "T_ToThePlatformActivator" },
  { save = "CrossroadSave", go = { "back" }, item = "activator", shows = "RP_ActivatorToBridgeDownMount",
    at = "T_ToThePlatformActivator" },
  { save = "CrossroadSave", go = { "back" }, item = "saveCardTemple", shows = "RP_SaveCardToCrossroadSaverMount",
    at = "T_ToTheCrossroadCenter" },
  -- The generators start with crystals in them: one taken out can be set back.
  { save = "AfterBridgeSave", keys = { greenPowerFree = true }, go = { "back", "back" }, item = "redAfterBridge",
    shows = "RP_AfterBridgeCrystalToGreenPowerMount", at = "T_GreenPower" },
  -- The yellow one's marker is drawn over its socket.
  { save = "AfterBridgeSave", keys = { yellowPowerFree = true }, go = { "back" }, item = "greenAfterBridge",
    shows = "RP_AfterBridgeCrystalToYellowPowerMount", at = "T_YellowPower" },
  { save = "AfterBridgeSave", keys = { redPowerFree = true }, go = { "back", "back", "T_AfterBridge2" },
    item = "yellowAfterBridge", shows = "RP_AfterBridgeCrystalToRedPowerMount", at = "T_RedPower" },
  -- After the bridge the crystal holders can be touched only from their own view.
  { save = "AfterBridgeSave", go = { "back", "back", "T_AfterBridge2", "T_Crystals" }, item = "purpleAfterBridge",
    tap = "RP_AfterBridgeCrystalToCrystals1", at = "T_Crystals" },
  { save = "LabStartSave", go = { "back", "T_QuendralLabDoor" }, item = "saveCardTemple",
    tap = "RP_SaveCardToLabStartSaver", at = "T_LabStartSave" },
  -- The readers of the machines with a holder show from the view before them, though not from the holder.
  { save = "AfterBridgeSave", go = { "back", "back" }, item = "saveCardTemple",
    shows = "RP_SaveCardToAfterBridgeSaverMount", at = "T_ToAfterBridgeSave" },
  { save = "MountainCaveSave", keys = { CaveDoorsOpened = true }, go = { "back", "back" }, item = "saveCardTemple",
    shows = "RP_SaveCardToMountainCaveSaverMount", at = "T_MountainCaveSave" },
  { save = "NurserySave", go = { "back" }, item = "saveCardNursery", shows = "RP_SaveCardToNurserySaverMount",
    at = "T_NurserySave" },
  { save = "EndGameSave", keys = { EndRoomDoorOpened = true }, go = { "back" }, item = "saveCardTemple",
    shows = "RP_SaveCardToEndGameSaverMount", at = "T_EndRoomSave" },
  { save = "EndGameSave", keys = { EndRoomDoorOpened = true }, go = { "back", "back", "back", "back", "T_SeasonMachine" },
    item = "natureZoneCrystal", shows = "RP_CrystalToSeasonSelectorMount", at = "T_SeasonSelector" },
  { save = "DungeonDescentSave", go = { "back", "back" }, item = "saveCardTemple",
    shows = "RP_SaveCardToDungeonDescentSaverMount", at = "T_DungeonDescentSave" },
  { save = "DungeonDescentSave", go = { "back", "T_DungeonDescentElevatorEnter" }, item = "electroBallMusic",
    tap = "RP_ElevatorElectroBallOne", at = "T_DungeonElevator" },
  { save = "NurserySave", go = { "back", "back" }, item = "firstStair", tap = "RP_NurseryStairs", at = "T_NurseryStairs" },
  -- Only the empty socket's well is drawn big enough to touch from the fork.
  { save = "NurserySave", go = { "back" }, item = "nurseryArrow", shows = "nurseryArrowSocketAnim",
    at = "T_NurseryTreeController" },
  { save = "ControlRoomSave", go = { "back" }, item = "saveCardControlRoom",
    shows = "RP_SaveCardToControlRoomSaverMount", at = "T_ControlRoomSave" },
  { save = "ThreePortalsSave", go = { "back" }, item = "saveCardThreePortals",
    shows = "RP_SaveCardToThreePortalsSaverMount", at = "T_ThreePortalsSave" },
  { save = "PortalsEndPartSave", go = { "back" }, item = "saveCardPortalsEndPart",
    shows = "RP_SaveCardToPortalsEndPartSaverMount", at = "T_PortalsEndPartSave" },
  { save = "MountainCaveSave", go = pickaxes, item = "dungeonPickaxe", tap = "RP_PickaxeToFirstPickaxe",
    at = "T_MountainCavePickaxeMaze" },
  { save = "MountainCaveSave", go = cave_controllers, item = "redDiamond", tap = "RP_ControllerLeft",
    at = "T_MountainCaveController" },
  { save = "MountainCaveSave", go = cave_controllers, item = "blueDiemond", tap = "RP_ControllerRight",
    at = "T_MountainCaveController" },
  { save = "Teleporter", item = "natureTeleportCard", tap = "RP_TeleportCardToTeleporter",
    at = "T_MountainTeleportElevatorUp" },
  { save = "NatureZoneSave", go = { "back" }, item = "saveCardTemple", shows = "RP_SaveCardToNatureZoneSaverMount",
    at = "T_NatureZoneSave" },
  { save = "NatureZoneSave", go = { "back", "T_NatureZoneElevator", "ElevatorButtonNZE" }, item = "activator",
    shows = "RP_ActivatorToNatureZoneActivatorMount", at = "T_NatureZoneActivator" },
  { save = "WinterZoneSave", go = { "back" }, item = "saveCardTemple", shows = "RP_SaveCardToWinterZoneSaverMount",
    at = "T_WinterZoneSave" },
  { save = "EndGameSave", keys = { EndRoomDoorOpened = true }, go = { "back", "T_LeftEndGenerator" },
    item = "activator", tap = "RP_ActivatorToLeftEndEngineActivator", at = "T_LeftEndGenerator" },
  { save = "EndGameSave", keys = { EndRoomDoorOpened = true }, go = { "back", "T_RightEndGenerator" },
    item = "activator", tap = "RP_ActivatorToRightEndEngineActivator", at = "T_RightEndGenerator" },
  { save = "EndGameSave", keys = { EndRoomDoorOpened = true }, go = { "back" }, item = "redDiamond",
    tap = "RP_DiamondToDIAMONDMACHINE", at = "T_DIAMONDMACHINE" },
  { save = "StoryTunnelCaveSave", item = "saveCardTemple", tap = "RP_SaveCardToStoryTunnelSaver",
    at = "T_StoryTunnelSave" },
  { save = "StoryTunnelCaveSave", go = { "back", "back", "back", "back", "back" }, item = "redDiamond",
    tap = "RP_DiamondToStoryTunnelDoor", at = "T_StoryTunnelDoor" },
  { save = "Explosion", scene = "EndScene", go = escape, item = "lastEngine", shows = "RP_EngineToLastElevatorMount",
    at = "T_LastElevator" },
}

local failures = {}
for _, case in ipairs(cases) do
  local name = case.tap or case.shows
  local ok, reason = pcall(function()
    local keys = { case.item }
    for key, value in pairs(case.keys or {}) do keys[key] = value end
    resume(case.save, keys, case.scene)
    walk(case.go)
    local from = get("RotateCam.lastCollider")
    choose(case.item)
    wait(0.1)
    if case.shows then touch_where_seen(case.shows) else tap(case.tap) end
    assert(get("inventoryPickedItemGlow1.Animator.state") ~= "Refused", "the ring refused the item")
    settle()
    walking.expect_at(case.at)
    assert(not items.holds(case.item), "the item was not set on arrival from " .. from)
  end)
  if not ok then failures[#failures + 1] = name .. ": " .. tostring(reason) end
end
assert(#failures == 0, table.concat(failures, "\n"))

-- A lid still shut lets the lead go only as far as the engine's middle view, where the lid is lifted.
resume("StartSave", { "blueDiemond", blueDiamondPosition = "Cell" })
choose("blueDiemond")
wait(0.1)
touch_where_seen("RightRockSocket")
settle()
walking.expect_at("T_ToTheRightRock")
assert(items.holds("blueDiemond") and get("RotateCam.selectedCell") == 1)

-- A lead cut short by leaving for the menu ends with its scene.
resume("NurserySave", { "nurseryArrow" })
back()
settle()
choose("nurseryArrow")
wait(0.1)
touch_where_seen("nurseryArrowSocketAnim")
assert(get("RotateCam.onTheWay"), "no lead began")
notes.open_pause()
tap("ExitButton")
wait_until(function() return scene() == "Main Menu" end, 5)
settle()
