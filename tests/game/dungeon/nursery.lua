-- The nursery's four puzzles: wrong answers, the drone's solutions, and what a save keeps.
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local nursery = require "playthrough.support.nursery"
local off_middle = require "game.support.sight"
local refusal = require "game.support.refusal"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local go, back_to = walking.go, walking.back_to

local function from_fork(route)
  back_to("T_NurseryBigFork")
  go(table.unpack(route))
end

local function with_ladder(keys)
  keys.firstStairPosition, keys.secondStairPosition, keys.thirdStairPosition = "FirstStair", "SecondStair", "ThirdStair"
  return keys
end

local controller = { "T_NurserySecondSphere", "T_NurseryTreeController" }
local bridge = { "T_NurseryStairs", "T_NurseryUpperPart", "T_NurseryTreeBridge" }
local generator = { "T_NurseryStairs", "T_NurseryUpperPart", "T_NurseryTreeBridge", "T_NurseryGeneratorRoom" }

local function tree_is_grown()
  from_fork(bridge)
  return walking.is_open("T_NurseryGeneratorRoom") and get("Boughs.localScale.z") > 0.99
end

local puzzles = {
  { name = "ladder", route = { "T_NurseryStairs" }, keys = { "firstStair" },
    wrong = function() items.use("firstStair", "RP_NurseryStairs") end,
    solved = function()
      from_fork { "T_NurseryStairs" }
      return walking.is_open("T_NurseryUpperPart")
    end },
  { name = "lights", route = { "T_NurserySmallFork", "T_NurseryLightsMaze" }, holds_player = true,
    wrong = function()
      assert(nursery.play_lights(), "the first round was lost")
      wait(0.5)
      local lamps = get("lightsMazeRoundsAnim.Animator.state")
      assert(lamps == "Done1", "the lamps show " .. lamps .. " once the first round is won, before the next start")
      -- The second round, with its third light wrong.
      local shown = nursery.watch_lights()
      local wrong = shown[3] == "PurpleScreen" and "BlueScreen" or "PurpleScreen"
      assert(not nursery.answer_lights { shown[1], shown[2], wrong }, "the lights took a wrong third")
      assert(get("LightsMaze.level") == 2 and not get("LightsMaze.playing") and not get("LightsMaze.finished"))
      assert(get("lightsMazeRoundsAnim.Animator.state") == "Done1", "the lamps do not count the round that was won")
      assert(get("lightsMazeStaySign.active") and not get("backON.active"), "the panel keeps the player unsaid")
    end,
    solved = function()
      from_fork { "T_NurserySmallFork", "T_NurseryFirstSphereDoor" }
      assert(get("lightsMazeRoundsAnim.Animator.state") == "Done3" and not get("lightsMazeStaySign.active"))
      return walking.is_open("T_NurseryFirstSphere") and not get("nurseryDoorForceFieldAnim.Collider.enabled")
    end },
  { name = "tree at the controller", route = controller, keys = with_ladder { "nurseryArrow", "saveCardNursery" },
    solved = tree_is_grown,
    wrong = function()
      -- The empty socket answers a tap, a drag and an item that does not go there; that item's ring is refused too.
      local function flashed() return get("nurseryArrowSocketAnim.Animator.state") == "Touched" end
      for _, touch in ipairs { "tap", "drag", "card" } do
        wait_until(function() return not flashed() end, 2)
        if touch == "drag" then
          drag("RP_NurseryTreeController", 0, 200)
        else
          if touch == "card" then choose("saveCardNursery") end
          tap("RP_NurseryTreeController")
        end
        assert(flashed(), "the empty socket did not answer the " .. touch)
      end
      assert(get("inventoryPickedItemGlow" .. get("RotateCam.selectedCell") .. ".Animator.state") == "Refused")
      choose("saveCardNursery")
      items.use("nurseryArrow", "RP_NurseryTreeController")
      assert(not get("nurseryArrowSocketAnim.active"), "the socket shows empty under the arrow")
      nursery.slide_arrow(400)
      assert(get("TreeAnim.Animator.state") == "TreeFourthStage")
      nursery.slide_arrow(-200)
      assert(get("TreeAnim.Animator.state") == "TreeSecondStage")
    end },
  { name = "tree at the bridge", route = bridge, keys = with_ladder {}, solved = tree_is_grown,
    wrong = function()
      refusal.out_of_reach("T_NurseryGeneratorRoom", "its collider is off", "the bridge was crossed before the tree grew")
      assert(get("TreeAnim.Animator.state") == "TreeSapling")
    end },
  { name = "generator", route = generator, keys = with_ladder { NurseryTreeMazeCompleted = true },
    wrong = function()
      for _, side in ipairs { "Left", "Left", "Right" } do nursery.flip(side) end
      -- A switch also follows its blade: pushed on past where it stands, it stays; drawn back, it turns.
      local function state(side) return get("nursery" .. side .. "SwitchAnim.Animator.state") end
      for _, case in ipairs { { "Left", 110, "Feeding" }, { "Right", -110, "Cut" }, { "Right", 110, "Feeding" },
                              { "Left", -110, "Cut" }, { "Left", 110, "Feeding" } } do
        local side, pixels, expected = table.unpack(case)
        drag("T_NurseryEnergy" .. side, 0, pixels)
        wait(1)
        assert(state(side) == expected, ("a drag of %d on the %s switch left it %s"):format(pixels, side, state(side)))
      end
    end,
    solved = function()
      from_fork(generator)
      local down = get("nurseryLeftSwitchAnim.Animator.state") == "Cut" and get("nurseryRightSwitchAnim.Animator.state") == "Cut"
      assert(down == get("RotateCam.nurserySwitchesDeactivated"), "the switches do not show the generator's state")
      assert(not down or get("nurseryGeneratorEnableAS.volume") < 0.01, "the generator hums with its switches cut")
      return down and not get("greenDiamondForceFieldAnim.Collider.enabled")
    end },
}

for _, puzzle in ipairs(puzzles) do
  resume("NurserySave", puzzle.keys)
  from_fork(puzzle.route)
  puzzle.wrong()
  if not puzzle.holds_player then
    assert(not puzzle.solved(), puzzle.name .. " took a wrong answer")
    from_fork(puzzle.route)
  end
  hints.quick_solution()
  assert(puzzle.solved(), "the drone left the " .. puzzle.name .. " unsolved")
  from_fork { "T_NurserySave" }
  saving.save_here("nursery")
  saving.relaunch()
  assert(puzzle.solved(), "a new launch lost the " .. puzzle.name)
end

-- The drone would leave a held arrow in its cell, and the last ride takes nobody with full hands.
resume("NurserySave", with_ladder { "nurseryArrow" })
from_fork(bridge)
hints.open()
assert(get("hintScreenEasySolution.material") == "hintScreenQuickNotHere" and not get("quickSolutionButton.active"))
assert(get("hintScreenHint.material") == "hintScreenHintMaterial" and get("hintSolutionButton.active"))
hints.close()

-- An arrow saved in the controller can still be slid.
from_fork(controller)
items.use("nurseryArrow", "RP_NurseryTreeController")
from_fork { "T_NurserySave" }
saving.save_here("nursery")
saving.relaunch()
from_fork(controller)
assert(not get("nurseryArrowSocketAnim.active"), "the socket shows empty under the saved arrow")
nursery.slide_arrow(625)
assert(tree_is_grown())

-- The save card by the door goes into the machine.
back_to("T_NurseryStart")
items.take("SaveCardNursery(Nursery)")
go("T_NurseryBigFork", "T_NurserySave")
items.use("saveCardNursery", "RP_SaveCardToNurserySaver")

-- The tree creaks while it moves. Standing, it falls almost silent but plays on; only a grown tree stops the sound.
-- The first still moment after the controller is reached ends a shake that was running before.
local function creak() return get("nurseryTreeAS.AudioSource.volume") end
local function shaker() return table.concat(get("camShaker.localPosition"), " ") .. " " .. table.concat(get("camShaker.localEuler"), " ") end
resume("NurserySave", with_ladder { "nurseryArrow" })
local rest = shaker()
call("AnimationManager.ShakeCamera")
wait(1)
assert(shaker() ~= rest, "no shake to end")
from_fork(controller)
assert(shaker() == rest, "the tree's first still moment left the shake running")
items.use("nurseryArrow", "RP_NurseryTreeController")
drag("NurseryArrow(NurseryArrow)", 0, 300)
wait_until(function() return creak() > 0.5 and shaker() ~= rest end, 3)
wait_until(function() return creak() < 0.01 end, 10)
wait(4)
assert(creak() > 0 and get("NurseryTreeSound.enabled"), "the creak stopped before the tree was grown")
assert(shaker() == rest, "the shake outlasted the creak")
drag("NurseryArrow(NurseryArrow)", 0, 400)
wait_until(function() return not get("NurseryTreeSound.enabled") end, 10)
assert(creak() == 0 and get("RotateCam.nurseryTreeMazeCompleted"))

-- Walking in, the player sees both stairs that lie by the door without turning round.
resume("NurserySave")
back_to("T_NurseryDoor")
go("T_NurseryStart")
for _, stair in ipairs { "FirstStair", "SecondStair" } do
  local off = off_middle(stair)
  assert(math.abs(off) < 25, ("%s lies %.0f degrees off the middle of the view on arrival"):format(stair, off))
end
