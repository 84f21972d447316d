-- What the activators power, in play and after a new launch, and the side ways that the playthrough leaves out.
local items = require "playthrough.support.items"
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local save_and_relaunch = require "game.support.save_and_relaunch"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function level(half) return math.abs(get(half .. "Half.position")[2]) < 0.01 end
local function screen_lit() return get("templeScreen.material") == "templeScreenMaterial" end

resume("CrossroadSave", { "activator", "activatorInTemple" })
collisions()
back_to("T_ToTheCrossroad")
go("T_ToThePlatformActivator")
for _ = 1, 2 do
  tap("T_PressButtonEnergyGeneratorStart")
  assert(not get("T_PressButtonEnergyGeneratorStart.active"))
  wait(1.5)
end
items.use("activatorInTemple", "RP_ActivatorToBridgeDown")
wait(3)
assert(level("bridgeDown") and not level("bridgeUp"))

back_to("T_ToTheCrossroad")
go("T_ToTheTemple", "T_InTheTemple", "T_ToTheTempleTable2")
items.take("SaveCardTemple(Temple)")
back_to("T_InTheTemple")
go("T_TempleFork", "T_TemplePCActivate")
items.use("activator", "RP_TemplePC")
assert(screen_lit())
back_to("T_TempleFork")
go("T_TemplePC")
back_to("T_InTheTemple")
go("T_ToTheTempleElevator")

save_and_relaunch("crossroad")
assert(screen_lit() and level("bridgeDown") and not level("bridgeUp"))
go("T_ToTheTemple", "T_InTheTemple", "T_TempleFork", "T_TemplePCActivate")
items.take("Activator(TemplePC)")
assert(not screen_lit())
back_to("T_ToTheCrossroad")
go("T_ToThePlatformActivator")
items.take("ActivatorInTemple(BridgeDown)")
items.use("activator", "RP_ActivatorToBridgeUp")
wait(3)
assert(level("bridgeUp") and not level("bridgeDown"))

-- The side deck is reached from the bridge's head, and the way back lets the crossing go on.
back_to("T_ToTheCrossroad")
go("T_ToTheBridge", "T_ToBridgeEdge")
refusal.out_of_reach("T_DungeonDescent", "its collider is off", "half a platform leads nowhere")
back_to("T_ToTheBridge")
assert(get("RotateCam.bridgeMovement"))
go("T_ToBridgeEdge")
back_to("T_ToTheBridge")
hold(nil, 2)
refusal.out_of_reach("T_ToBridgeEdge", "its collider is off", "the side deck is out of reach from far along the bridge")
walking.expect_clear_ways()
