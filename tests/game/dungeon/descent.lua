-- The lift in the chasm, the mine, and the cabin's first ride.
local cabin = require "playthrough.support.cabin"
local hints = require "playthrough.support.hints"
local items = require "playthrough.support.items"
local lifts = require "playthrough.support.lifts"
local off_middle = require "game.support.sight"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local walking = require "playthrough.support.walking"

local function enter_cabin() lifts.travel("back", "T_DungeonDescentElevatorEnter", "T_DungeonElevator") end

local function expect_no_quick_solution(where)
  hints.open()
  assert(get("hintScreenEasySolution.material") ~= "hintScreenEasySolutionMaterial", "a quick solution " .. where)
  hints.close()
end

-- Both ways off the lift's top, and the way onto it, which needs the platform up and closes for good.
resume("DungeonDescentSave")
lifts.travel("back", "back", "ElevatorButtonDDE", "T_ToBridgeEdge (1)")
walking.expect_at("T_ToBridgeEdge")
assert(not walking.is_open("T_DungeonDescent"))
for _, socket in ipairs { "bridgeUpActivated", "bridgeDownActivated" } do call("bridgeUpAndDown.SetBool", socket, true) end
wait(5)
lifts.travel("T_DungeonDescent", "back")
walking.expect_at("T_ToBridgeEdge")
assert(walking.is_open("T_DungeonDescent"))
store("DungeonDescentElevatorDown", true)
wait(0.1)
assert(not walking.is_open("T_DungeonDescent"))

-- Without power, or with anything in hand, the cabin stays; the up button never moves it.
resume("DungeonDescentSave", { "electroBallMusic" })
lifts.travel("back", "back", "T_DungeonPickaxe")
items.take("DungeonPickaxe(DungeonDescent)")
lifts.travel("back", "T_DungeonEnterFork", "T_DungeonDescentElevatorEnter", "T_DungeonElevator")
tap("ElevatorDownButtonAnim")
wait(1)
cabin.power("electroBallMusic")
expect_no_quick_solution("with the ball in")
tap("ElevatorUpButtonAnim")
wait(1)
tap("ElevatorDownButtonAnim")
wait(1)
assert(get("RotateCam.screenBlock") == "HintMenu" and get("dungeonElevatorAnim.Animator.state") == "Waiting")

-- The drone's ball is still in the socket after a new launch.
resume("DungeonDescentSave")
enter_cabin()
hints.quick_solution()
lifts.travel("back", "back", "T_DungeonDescentSave")
saving.save_here("dungeonDescent")
saving.relaunch()
enter_cabin()
assert(get("RotateCam.elevatorHasEnergy") and get("elevatorElectroBallLightsAnimator.Animator.values").activated)

-- There is no way back out of a moving cabin, and the view keeps its yaw through the change of scene.
drag(nil, 300, 0)
wait(0.5)
drag(nil, -250, 0)
wait(0.5)
tap("ElevatorDownButtonAnim")
local yaw = get("RotateCam.betterAngle")
wait(2)
assert(not get("backON.active"))
wait_until(function() return scene() == "FirstDungeon" end, 10)
wait(1)
assert(math.abs(get("RotateCam.betterAngle") - yaw) < 0.5, "the view turned during the ride")
settle()
walking.expect_at("T_DungeonElevator2")
-- As the door opens, the view turns out of it to the floor's ball, however far it was turned away.
local off = off_middle("Dungeon2ElectroBall(Dungeon2)")
assert(math.abs(off) < 20, ("the ball stands %.0f degrees off the middle of the view as the door opens"):format(off))
assert(math.abs(get("RotateCam.cam.position.y") - 215.5) < 0.01)
assert(not get("RotateCam.elevatorHasEnergy"))
-- Nothing there says the trip is over: the panel asks for the ball to go on, and a ring beckons round it until taken.
assert(get("CabinFloor2.active") and not get("CabinFloor1.active"), "the panel does not show the second floor")
assert(get("elevatorScreenRenderer.Renderer.material") == "cabinNeedsBallMaterial")
assert(get("electroBallDungeon2Beckon.active"), "nothing draws the eye to the floor's ball")
items.take("Dungeon2ElectroBall(Dungeon2)")
assert(not get("electroBallDungeon2Beckon.active"), "the ring beckons round a ball already taken")

-- Below the first floor the drone has no ball to fetch.
resume("DungeonDescentSave", { "electroBallMusic" })
enter_cabin()
cabin.power("electroBallMusic")
cabin.ride()
wait(3)
assert(get("HintManager.currentMaze") == "DungeonElevatorMaze")
expect_no_quick_solution("on the second floor")
