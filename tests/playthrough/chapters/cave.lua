-- From the crossroad through the cave to the teleporter: the red diamond, three minigames and the final door's power.
local cave = require "playthrough.support.cave"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local minigames = require "playthrough.support.minigames"
local notes = require "playthrough.support.notes"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to, travel = walking.go, walking.back_to, lifts.travel

local function reach_cave()
  go("T_ToThePlatformActivator")
  -- The cyan cell, in whichever of the bridge's two sockets it shows.
  local socket
  for _, place in ipairs { "BridgeUp", "BridgeDown" } do
    if items.shows(("Activator(%s)"):format(place)) then socket = socket or place end
  end
  items.take(("Activator(%s)"):format(assert(socket, "the activator is out of sight")))
  back_to("T_ToTheCrossroad")
  cave.enter()
end

local function fetch_blue_diamond()
  go("T_MountainCaveSave")
  saving.open_holder("mountainCave")
  items.take("BlueDiamond(CrossroadDiamonds)")
  saving.close_holder()
  saving.save_here("mountainCave")
  back_to("T_MountainCaveStart")
end

local function fetch_pickaxes()
  back_to("T_MountainCaveSecondPart")
  items.take("MountainCaveStonePickaxe(Stone)")
  go("T_MountainCaveCrystalKinds")
  items.take("MountainCaveSecondStonePickaxe(CrystalKinds)")
  back_to("T_MountainCaveSecondPart")
  go("T_MountainCaveThirdPart", "T_MountainCaveMines")
  items.take("MountainCaveTunnelPickaxe(Mines)")
  back_to("T_MountainCaveSecondPart")
  go("T_MountainCaveSecondPartRight", "T_MountainCavePickaxeMaze")
end

local function free_red_diamond()
  go("T_MountainCaveSecondPart", "T_MountainCaveSecondPartRight", "T_MountainCavePickaxeMaze")
  hints.solve(function()
    -- Unless the first slot shows it already, the player has brought the first pickaxe.
    if not items.shows("DungeonPickaxe(FirstPickaxe)") then items.use("dungeonPickaxe", "RP_PickaxeToFirstPickaxe") end
    fetch_pickaxes()
    items.use("mountainCaveStonePickaxe", "RP_PickaxeToSecondPickaxe")
    items.use("mountainCaveSecondStonePickaxe", "RP_PickaxeToThirdPickaxe")
    items.use("mountainCaveTunnelPickaxe", "RP_PickaxeToFourthPickaxe")
  end)
  back_to("T_MountainCaveSecondPartRight")
  go("T_RedDiamondLocation")
  items.take("RedDiamond(RedDiamond)")
  back_to("T_MountainCaveSecondPart")
end

local function power_final_door()
  go("T_MountainCaveThirdPart", "T_MountainCaveFourthPart", "T_MountainCaveThirdMinigame")
  hints.solve(minigames.Third)
  back_to("T_MountainCaveFourthPart")
  go("T_MountainCaveController")
  items.use("redDiamond", "RP_ControllerLeft")
  items.use("blueDiemond", "RP_ControllerRight")
  items.take("RedDiamond(MountainCaveLeftController)")
  items.take("BlueDiamond(MountainCaveRightController)")
  back_to("T_MountainCaveFork")
end

-- Turns the view by `drag` toward the gap, and waits for the plate to go and come back to rest in it, for its whole stay.
local function wait_for_plate(drag_by)
  drag(nil, drag_by, 0)
  local function watch(holds, what)
    local before
    for _ = 1, 60 do
      local now = seen("Plate")
      if holds(now, before) then return end
      before = now
      wait(0.25)
    end
    error("the plate never " .. what, 2)
  end
  watch(function(now) return not now end, "left the gap")
  watch(function(now, before) return now and before and now.x == before.x and now.y == before.y end, "came to rest")
end

local function win_teleport_cards()
  travel("T_MountainCaveBigElevator", "ElevatorButtonMBE", "T_MountainCaveBigRightElevator", "ElevatorButtonMBRE",
    "T_MountainCaveFirstMinigame")
  hints.solve(minigames.First)
  items.take("TeleportCardNature(Minigame)")
  travel("T_FromFirstMinigameToBigRightElevator", "ElevatorButtonMBRE", "T_FromRightMountainCaveBigElevator",
    "T_MountainCaveBigLeftElevator", "ElevatorButtonMBLE", "T_MountainCaveBridgeElevator", "ElevatorButtonMBTE",
    "T_MountainCaveBridgeRightElevator", "ElevatorButtonMBTTE", "T_MountainCaveSecondMinigame")
  hints.solve(function()
    wait_for_plate(-420)
    travel("T_MountainCaveSwitchElevator", "ElevatorButtonMBSE", "T_MountainCaveSecondSwitchElevator",
      "ElevatorButtonMBSSE")
    tap("ButtonPress")
    travel("ElevatorButtonMBSSE", "T_FromSecondSwitchToSwitchElevator", "ElevatorButtonMBSE")
    wait_for_plate(600)
    go("T_MountainCaveSecondMinigame2")
    minigames.Second()
  end)
  items.take("TeleportCardWinter(SecondMinigame)")
  travel("T_FromSecondMinigameToBridgeRightElevator", "ElevatorButtonMBTTE", "T_FromBridgeRightToBridgeElevator",
    "ElevatorButtonMBTE", "T_FromMountainCaveBridgeElevator", "ElevatorButtonMBLE",
    "T_FromRightMountainCaveBigElevator", "ElevatorButtonMBE")
  back_to("T_MountainCaveStart")
end

local function store_diamonds_and_save()
  go("T_MountainCaveSave")
  saving.open_holder("mountainCave")
  items.use("redDiamond", "RP_RedDiamondCrossroad")
  items.use("blueDiemond", "RP_BlueDiamondCrossroad")
  saving.close_holder()
  saving.save_here("mountainCave")
end

local function unlock_teleporter()
  back_to("T_CaveEnter")
  travel("T_MountainFirstElevator", "ElevatorButtonMFE")
  notes.read_note("Note_MountainCaveElevator1")
  travel("T_MountainSecondElevator", "ElevatorButtonMSE", "T_MountainTeleportElevator", "ElevatorButtonMTE")
  for _, season in ipairs { "nature", "winter" } do
    items.use(season .. "TeleportCard", "RP_TeleportCardToTeleporter")
    wait_until(function() return get("TeleportScreen." .. season .. "ZoneUnlocked") end, 5)
  end
end

return function()
  reach_cave()
  fetch_blue_diamond()
  go("T_MountainCaveFork", "T_MountainCaveCages")
  notes.read_note("Note_Cages")
  back_to("T_MountainCaveFork")
  free_red_diamond()
  power_final_door()
  win_teleport_cards()
  store_diamonds_and_save()
  unlock_teleporter()
end
