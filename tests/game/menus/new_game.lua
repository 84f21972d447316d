-- A finished game: its achievements and notes, then a new one from the intro.
local notes = require "playthrough.support.notes"
local resume = require "game.support.resume"

resume("Nothing", { GameCompleted = true, RedSoulNotePicked = true })
assert(scene() == "New Game")

tap("LastAchievements")
tap("CloseAchievements")
wait(0.5)
tap("LastNotes")
assert(notes.reread("RedSoulNote") == "RedSoulNote")
tap("CloseAlbum")
settle()
assert(running() and get("RotateCam.lastCollider") == "null", "a touch went through to the room")

tap("T_NewGame")
wait_until(function() return not running() end, 5)
assert(#stored_keys() == 0, "left behind: " .. table.concat(stored_keys(), ", "))

launch()
wait_until(function() return scene() == "Base" end, 2)
assert(stored("FirstTime") and not get("RotateCam.enabled"), "the intro does not play")
settle()
assert(stored("FirstTime") == false and stored("RedSoulNotePicked") == false)
