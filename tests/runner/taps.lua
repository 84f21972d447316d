local checks = require "support.checks"

launch()
checks.equal(table.concat(tappable(), " "), "Ahead BackButton Behind Peeping Twin Wheel")
checks.equal(get("Rig.euler.y"), 0)

for _, name in ipairs { "Ahead", "Peeping", "Behind", "Twin", "Ahead" } do
  tap(name)
  checks.equal(get("RotateCam.lastCollider"), name)
end
checks.equal(get("RotateCam.launchTaps"), 5)

for name, reason in pairs {
  Nowhere = "%.lua:%d+: tap: Nowhere: not found",
  Spade = "inactive, being under Shed",
  Off = "its collider is off",
  Wall = "has no collider",
  Above = "outside the view at yaw 0 pitch %-56",
  Beyond = "outside the view at yaw %-90 .* may turn from %-60 to 240",
  Tiny = "too small: 8%d px",
  Shaded = "covered by Ahead",
  Walled = "hidden behind Wall at %[10.0, 0.0, 0.0%]",
} do
  launch()
  checks.fails(reason, tap, name)
  checks.equal(get("RotateCam.launchTaps"), 0)
end

launch()
set("RotateCam.shouldRotate1", false)
checks.equal(table.concat(tappable(), " "), "Ahead BackButton Peeping Wheel")
checks.fails("covered by BackButton", tap, "Low")
checks.fails("is fixed", tap, "Behind")

set("RotateCam.shouldRotate1", true)
drag(nil, -150, 0)
assert(math.abs(get("Rig.euler.y") - 30) < 1e-6)
checks.fails("no touch has begun", touch, "moved", 1, 1)

-- A finger is on the screen; a drag may carry it past the edges, but only so far.
for _, case in ipairs {
  { touch, "began", 0 / 0, 100 },
  { touch, "began", 100, math.huge },
  { touch, "began", -1, 100 },
  { drag, nil, 1e300, 0 },
  { drag, nil, 0, 0 / 0 },
} do
  checks.fails("no finger can be at", table.unpack(case, 1, 4))
end
touch("began", 1080, 100)
checks.fails("no finger can be at %(%-?nan, 100%)", touch, "moved", 0 / 0, 100)
touch("ended", 1080, 100)
tap("Ahead")
checks.equal(get("RotateCam.lastCollider"), "Ahead")
