local checks = require "support.checks"

store("Place", { 1, 2.5, 3 })
checks.fails("not been launched", settle)
launch { language = "Russian" }
checks.equal(stored("Place")[2], 2.5)
checks.equal(stored("place"), nil)

checks.equal(get("RotateCam.things.2"), "Behind")
checks.equal(get("RotateCam.unbound"), nil)
set("RotateCam.things.2", "Wall")
set("RotateCam.things.2.position.y", 1)
checks.equal(get("RotateCam.Wall.localPosition")[2], 1)
set("Ahead.Collider.enabled", false)
checks.equal(get("RotateCam.things.1.Collider.enabled"), false)
checks.fails("RotateCam.unbound is empty", get, "RotateCam.unbound.name")
checks.fails('has no "nothing"', get, "RotateCam.nothing")
checks.fails("give a path", get, "Collider.box")
checks.fails("takes 1 arg", call, "RotateCam.Walk")

call("RotateCam.Walk", 3)
checks.fails("timed out", wait_until, function() return not get("RotateCam.onTheWay") end, 2.9)
settle()
checks.equal(get("RotateCam.onTheWay"), false)
back()
checks.fails("covered by Curtain", settle)

local function collisionsOf(...)
  for _, place in ipairs { ... } do
    set("Rig.position", place)
    wait(0.1)
  end
  return table.concat(collisions(), "\n")
end
checks.equal(collisionsOf(), "")
checks.equal(collisionsOf({ 20, 0, 3 }, { 0, 100, 0 }, { 1, 100, 0 }), "")
assert(collisionsOf({ 8, 0, 0 }, { 12, 0, 0 }):find "^passed through Wall")
assert(collisionsOf({ 0, 0, 20 }):find "^stood in Ahead")
