-- What is heard comes from the mix, by clip, level and side; what is seen comes from the picture, as drawn.
local checks = require "support.checks"

local function near(actual, expected, within)
  if math.abs(actual - expected) > within then error(("%s, not %s ± %s"):format(actual, expected, within), 2) end
end

launch()
set("Rig.position", { 0, -200, 0 })
checks.equal(#heard(), 0)

call("Bell.AudioSource.Play")
call("Hum.AudioSource.Play")
local bell, hum = table.unpack(heard())
checks.equal(bell.clip .. " " .. hum.clip, "tone tone")
assert(bell.side < -0.9 and hum.side > 0.9, "the bell is on the left, the hum on the right")
set("Hum.AudioSource.volume", 1)
local louder = heard()[1]
assert(louder.side > 0.9, "the hum is now the loudest")
near(louder.level - hum.level, 12.04, 0.1)
checks.equal(louder.age, 0)
wait(0.25)
near(heard()[1].age, 0.25, 0.02)

set("Rig.euler.y", 180)
assert(heard()[1].side > 0.9, "turning round puts the bell on the right")
call("Bell.AudioSource.Stop")
call("Hum.AudioSource.Stop")
checks.equal(#heard(), 0)

set("Rig.euler.y", 0)
local shaded = seen("Lamp")
local red, green, blue = table.unpack(shaded.color)
assert(red > 0.6 and green < 0.3 and blue < 0.3, "the lamp is drawn red")
assert(shaded.x > 700 and math.abs(shaded.y - 960) < 20, "the lamp is right of the middle")
-- About a point, only what shows within a few pixels of it: the lamp beside the shade, and nothing of it behind.
local shade = seen("Shade")
checks.equal(seen("Lamp", shade.x, shade.y), nil)
local spot = seen("Lamp", shaded.x - shaded.width / 2 + 20, shaded.y)
assert(spot.color[1] > 0.6 and spot.width <= 28 and spot.height <= 28, "the spot is of the lamp's red, and small")
checks.equal(seen("Lamp", shaded.x, shaded.y + shaded.height), nil)
set("Shade.active", false)
local lamp = seen("Lamp")
near(lamp.width, 284, 10)
assert(lamp.pixels > 0.9 * lamp.width * lamp.height, "an unshaded box fills its outline")
assert(shaded.pixels < lamp.pixels * 0.9 and shaded.x < lamp.x, "the nearer shade hides the lamp's right")

local posts = seen("Post")
checks.equal(#posts.parts, 2)
local left, right = posts.parts[1], posts.parts[2]
if left.x > right.x then left, right = right, left end
near(posts.width, right.x + right.width / 2 - (left.x - left.width / 2), 1)
assert(right.x < 540 and posts.pixels == left.pixels + right.pixels, "two posts on the left, each seen apart")

set("Rig.euler.y", 180)
checks.equal(seen("Lamp"), nil)
checks.equal(seen("Hum"), nil)
checks.fails("Lamb: not found in the scene", seen, "Lamb")
