-- Save machines, the diamond holder and coming back to a saved game, by touch.
local options = require "playthrough.support.options"

-- `used` has the machines that have saved.
local saving = { used = {} }

local odd_buttons = { crossroad = "TAS_CrossroadSave", endGame = "SaveGameEnd" }

local function capital(word) return (word:gsub("^%l", string.upper)) end

-- At the machine's viewpoint; `place` is its stem, such as "afterBridge".
function saving.save_here(place)
  tap(odd_buttons[place] or "Save" .. capital(place))
  wait_until(function() return get("saveIconAnim.Animator.state") == "SaveAnim" end, 5)
  wait_until(function() return get("saveIconAnim.Animator.state") ~= "SaveAnim" end, 5)
  if stored("SaveLight") ~= capital(place) .. "SaveLight" then error("the save was not made at " .. place, 2) end
  saving.used[place] = true
  if options.relaunch then saving.relaunch() end
end

-- The story has just saved by itself, at that checkpoint.
function saving.story_saved(checkpoint)
  local found = stored("PlayerPositionSave")
  if found ~= checkpoint then error(("the checkpoint is %s, not %s"):format(found, checkpoint), 2) end
  if options.relaunch then saving.relaunch() end
end

-- Starts the game anew and presses play, unless the menu leads on by itself.
function saving.relaunch()
  launch { language = options.language }
  settle()
  if scene() == "Main Menu" then
    tap("PlayButton")
    wait_until(function() return scene() ~= "Main Menu" end, 10)
  end
  settle()
  local language = get("RotateCam.language")
  if options.language and language ~= options.language then error("the game has resumed in " .. language, 2) end
end

local function wait_for_the_turn()
  wait(0.2)
  wait_until(function() return get("backON.active") and not get("RotateCam.independentRotation") end, 15)
end

function saving.open_holder(place)
  tap("T_" .. capital(place) .. "Diamonds")
  wait_for_the_turn()
  if not get("RotateCam.lastCollider"):find("Diamonds$") then error("the holder did not open at " .. place, 2) end
end

function saving.close_holder()
  back()
  wait_for_the_turn()
  wait(3) -- control returns before the view has come all the way round
end

return saving
