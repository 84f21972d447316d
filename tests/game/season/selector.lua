-- The selector's crystals, the machine's doors and the purple diamond.
local hall = require "game.season.support.hall"
local items = require "playthrough.support.items"
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local season = require "playthrough.support.season"
local walking = require "playthrough.support.walking"

local function machine(field) return get("SeasonCrystalChoose." .. field) end
local function open() return machine("doors.state") == "SeasonDoorsOpen" end
local function shielded() return get("SeasonMachineForceField.Collider.enabled") end
local function insert(crystal) items.use(crystal, "RP_CrystalToSeasonSelector") end

hall.start { NatureSeason1Completed = true }
season.turn("Right")
assert(machine("stepRef") == 0, "it turns without a crystal")

insert("natureZoneCrystal")
for _, case in ipairs { { "Left", 3, false }, { "Left", 2, true }, { "Right", 3, false }, { "Right", 0, false },
  { "Right", 1, true } } do
  season.turn(case[1])
  assert(machine("stepRef") == case[2] and open() == case[3], "nature at step " .. case[2])
end
tap("DestroyTheCrystal")
assert(machine("season") == "Nature", "one solved puzzle is enough to destroy the crystal")

-- The doors stay open for another season's crystal, but the field is back and there is no way in.
items.take("NatureCrystal(SeasonSelector)")
insert("winterZoneCrystal")
walking.back_to("T_SeasonMachine")
assert(open() and shielded() and not get("T_InSeasonMachine.Collider.enabled"))
tap("SeasonMachineForceField")
wait(0.1)
assert(machine("forceField.state") == "Protect")
walking.go("T_SeasonSelector")
items.take("WinterCrystal(SeasonSelector)")
insert("natureZoneCrystal")
wait(0.1)
assert(not shielded())

-- A destroyed crystal is gone for good, also when it came back from a save.
hall.start { NatureSeason1Completed = true, NatureSeason2Completed = true, WinterSeason1Completed = true }
insert("natureZoneCrystal")
hall.save_and_return()
tap("DestroyTheCrystal")
season.turn("Right")
assert(machine("stepRef") == 0 and not get("natureZoneCrystalCollider.active"))
hall.save_and_return()
assert(machine("season") == "null" and not get("natureZoneCrystalCollider.active"))
assert(table.concat(items.cells(), " ") == "null winterZoneCrystal null null null")

-- Three puzzles do not free the diamond; four do.
walking.back_to("T_SeasonMachine")
walking.go("T_PurpleDiamondPlace")
refusal.out_of_reach("PurpleDiamond(PurpleDiamond)", "covered by PurpleDiamondForceField", "three puzzles freed the diamond")
store("WinterSeason2Completed", true)
hall.save_and_return()
walking.back_to("T_SeasonMachine")
walking.go("T_PurpleDiamondPlace")
items.take("PurpleDiamond(PurpleDiamond)")
assert(get("purpleBeam.state") == "PurpleBeamEnd")

-- A crystal left on the selector is not found again in its own season, and waits there meanwhile.
for _, name in ipairs { "Nature", "Winter" } do
  local crystal = name:lower() .. "ZoneCrystal"
  resume("MountainCaveSave", { [crystal .. "Position"] = "SeasonSelector" }, name .. "Zone")
  assert(not get(crystal .. "Collider.active"))
  call("SaveManager.SaveAll", false)
  saving.relaunch()
  assert(machine("season") == name and machine("canBeRotated"))
end

-- The screen that marks a solved step goes dark when the player leaves for the cave.
hall.start { NatureSeason1Completed = true }
insert("natureZoneCrystal")
season.turn_to(1)
walking.back_to("T_MountainCaveFourthPart")
assert(machine("screenAnim.state") == "SeasonMachineScreenDisable")
