-- At the first rest at each viewpoint the runner notes what lies under a control, each sign, board, panel and row of
-- numbered posts that the screen's edge cuts, and each sign that the language of the game cannot read.
local checks = require "support.checks"

local function faults() return table.concat(view_faults(), "\n") end

launch()
view_faults()
wait(0.5)
local english = faults()
assert(english:find "the tappable Low at %[0.0, %-9.6, 20.0%] lies under the control BackButton", english)
assert(english:find 'is not written in English: "ВОРОТА"', english)
assert(not english:find "GATE" and not english:find "B303", english)
assert(not english:find "ТАЙНА", "the sign that the board hides is read:\n" .. english)
assert(not english:find "Wheel", english) -- only the board shows through the corner of its collider
assert(english:find "the sign a nameless object at %[6.5, 4.0, 20.0%] is cut by the edge of the screen", english)
assert(not english:find "%[2.0, %-7.0, 20.0%] is cut", english) -- a sign wholly on the screen
assert(not english:find "the sign a nameless object at %[%-3.9", english) -- the board's title is whole
assert(english:find "the board a nameless object at %[%-5.5, 8.0, 20.0%] is cut by the edge of the screen", english)
assert(english:find "the panel a nameless box at %[6.5, 8.0, 20.0%] is cut by the edge of the screen", english)
assert(english:find "the row a nameless object at %[%-4.8, %-4.0, 20.0%] is cut by the edge of the screen", english)
checks.equal(faults(), "")

launch { language = "Russian" }
tap "Ahead"
wait(0.5)
local russian = faults()
assert(russian:find 'is not written in Russian: "GATE"', russian)
assert(not russian:find "ВОРОТА" and not russian:find "B303", russian)

-- A round control's symbol must stand out from its disc as drawn, with whatever bright thing shows through it: here a
-- white wall, through a disc that lets a third of it through and one that lets an eighth.
launch()
for _, name in ipairs { "ThinDial", "Dial", "Glare" } do
  set(name .. ".active", true)
end
tap "Wheel"
wait(0.5)
local glare = faults()
assert(glare:find "the control ThinDial shows its symbol against its disc at a contrast of %d", glare)
assert(not glare:find "[^n]Dial shows", glare)
