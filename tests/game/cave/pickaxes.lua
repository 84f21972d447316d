-- The four slots count each pickaxe once, however it gets there.
local cave = require "game.cave.support.cave"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local walking = require "playthrough.support.walking"

local function expect(progress, completed)
  local counted = get("RotateCam.pickaxeMazeProgress")
  if counted ~= progress or get("RotateCam.pickaxeMazeCompleted") ~= completed then error("the count is " .. counted, 2) end
end

-- Taking one out and putting it back gains nothing, and three leave the field up.
cave.start_at("pickaxes", { "dungeonPickaxe", mountainCaveStonePickaxePosition = "FirstPickaxe",
  mountainCaveTunnelPickaxePosition = "SecondPickaxe" })
items.take("MountainCaveStonePickaxe(FirstPickaxe)")
expect(2, false)
items.use("dungeonPickaxe", "RP_PickaxeToFirstPickaxe")
items.use("mountainCaveStonePickaxe", "RP_PickaxeToFourthPickaxe")
cave.save_and_return_to("redDiamond")
expect(4, false)
refusal.out_of_reach("RedDiamond(RedDiamond)", "covered by RedDiamondForceField", "the diamond is free before the wall is broken")

-- The drone leaves the slotted ones where they are, although one stands in the loose one's own slot.
walking.back_to("T_MountainCaveSecondPartRight")
hints.quick_solution()
expect(5, true)
assert(get("mountainCaveTunnelPickaxeCollider.name") == "MountainCaveTunnelPickaxe(SecondPickaxe)")
assert(get("mountainCaveSecondStonePickaxeCollider.name") == "MountainCaveSecondStonePickaxe(ThirdPickaxe)")
cave.save_and_return_to("pickaxes")
local pickaxe = "DungeonPickaxe(FirstPickaxe)"
refusal.unanswered(pickaxe, { pickaxe .. ".position", pickaxe .. ".parent" }, "a solved wall gives its pickaxes back")
cave.save_and_return_to("redDiamond")
items.take("RedDiamond(RedDiamond)")

-- A held one is left to the player.
cave.start_at("pickaxes", { "mountainCaveStonePickaxe" })
hints.quick_solution()
expect(4, false)
items.use("mountainCaveStonePickaxe", "RP_PickaxeToThirdPickaxe")
expect(5, true)

-- Coming up by the exit lift brings the dungeon's pickaxe, once.
for _, case in ipairs {
  { keys = {}, slot = "FirstPickaxe", progress = 2 },
  { keys = { dungeonPickaxePosition = "ThirdPickaxe" }, slot = "ThirdPickaxe", progress = 2 },
  { keys = { mountainCaveStonePickaxePosition = "FirstPickaxe", mountainCaveTunnelPickaxePosition = "SecondPickaxe",
    mountainCaveSecondStonePickaxePosition = "FourthPickaxe" }, slot = "ThirdPickaxe", progress = 5 },
} do
  resume("PortalsExitElevator", case.keys)
  expect(case.progress, case.progress == 5)
  assert(get("dungeonPickaxeCollider.name") == "DungeonPickaxe(" .. case.slot .. ")")
end
