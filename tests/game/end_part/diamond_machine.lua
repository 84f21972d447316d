-- The last phase and the explosion.
local end_part = require "playthrough.support.end_part"
local items = require "playthrough.support.items"
local saving = require "playthrough.support.saving"
local start = require "game.end_part.support.start"
local walking = require "playthrough.support.walking"

local function count() return get("ExplosionActivation.progress") end

local function offer(diamond)
  choose(diamond)
  end_part.press("RP_DiamondToDIAMONDMACHINE")
  wait(0.5)
  choose(diamond)
end

start.in_end_room(start.diamonds_at("DiamondMachine", { "blue", "red", "green", "yellow" },
  { "purpleDiamond", "orangeDiamond", "saveCardTemple", "natureZoneCrystal", LeftEndPuzzleCompleted = true,
    activatorPosition = "RightEndEngine" }))

-- With a puzzle unsolved the sixth diamond begins nothing, and the seventh is refused.
end_part.visit("T_DIAMONDMACHINE", function()
  end_part.insert("purpleDiamond")
  offer("orangeDiamond")
end)
assert(count() == 6 and not get("ExplosionActivation.lastPhase") and stored("PlayerPositionSave") == "EndGameSave")

end_part.visit("T_RightEndPuzzle", function() end_part.press("SURE!") end)
assert(get("ExplosionActivation.blocked") and stored("PlayerPositionSave") == "DiamondMachine")
end_part.send_drone_away()
assert(get("ExplosionActivation.blocked"), "the drone heard from across the room")

saving.relaunch()
walking.expect_at("T_DIAMONDMACHINE")
wait(0.5)

-- The drone can be pushed aside, to no avail, and springs back.
local rest = get("HintyBlock.localPosition.y")
drag("HintyBlock", 0, 500)
assert(get("HintyBlock.localPosition.y") > rest + 80)
end_part.press("RedDiamond(DiamondMachine)")
offer("orangeDiamond")
assert(count() == 6)
wait(4)
assert(math.abs(get("HintyBlock.localPosition.y") - rest) < 0.1)

-- A later save is where the game resumes, however often it is started.
walking.back_to("T_EndRoom")
walking.go("T_EndRoomSave")
saving.save_here("endGame")
for _ = 1, 2 do
  saving.relaunch()
  walking.expect_at("T_EndRoomSave")
end

walking.back_to("T_EndRoom")
walking.go("T_DIAMONDMACHINE")
end_part.send_drone_away()
items.take("RedDiamond(DiamondMachine)")
assert(count() == 5 and not get("redLaser.active"))
end_part.insert("orangeDiamond")
end_part.send_drone_away()

-- Quitting during the explosion leads to the ending too, with nothing in hand.
choose("redDiamond")
wait(0.2)
tap("RP_DiamondToDIAMONDMACHINE")
tap("PauseButton")
wait(2.5)
assert(scene() == "Base" and get("RotateCam.lastCollider") == "Explosion")
assert(not get("GalleryViewMode.inGallery"), "the menu hangs over the explosion")
assert(stored("activatorPosition") == "Hide" and stored("natureZoneCrystalPosition") == "Hide")
saving.relaunch()
assert(scene() == "EndScene" and table.concat(items.cells()) == ("null"):rep(5))
