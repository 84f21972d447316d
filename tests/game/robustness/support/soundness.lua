-- What must be true of the game whatever the player has done.
local items = require "playthrough.support.items"

local soundness = {}

local ids = {
  "blueDiemond", "redDiamond", "cyanDiamond", "greenDiamond", "yellowDiamond", "purpleDiamond", "orangeDiamond",
  "activator", "activatorInTemple", "natureTeleportCard", "winterTeleportCard", "natureZoneCrystal", "winterZoneCrystal",
  "dungeonPickaxe", "mountainCaveStonePickaxe", "mountainCaveSecondStonePickaxe", "mountainCaveTunnelPickaxe",
  "redAfterBridge", "yellowAfterBridge", "purpleAfterBridge", "greenAfterBridge", "firstStair", "secondStair",
  "thirdStair", "nurseryArrow", "electroBallMusic", "electroBallDungeon2", "electroBallDungeon3", "electroBallDungeon4",
  "electroBallDungeon5", "lastEngine",
}

-- Places that several items compete for, with the rig's flag that says that none is there.
local free_flags = {
  BridgeUp = "bridgeUp", BridgeDown = "bridgeDown", TemplePC = "templePCActivate", LeftEndEngine = "leftEndEngineActivator",
  RightEndEngine = "rightEndEngineActivator", GreenPower = "greenPower", RedPower = "redPower", YellowPower = "yellowPower",
  Crystals1 = "crystals1", Crystals2 = "crystals2", Crystals3 = "crystals3", Crystals4 = "crystals4",
  FirstPickaxe = "firstPickaxe", SecondPickaxe = "secondPickaxe", ThirdPickaxe = "thirdPickaxe",
  FourthPickaxe = "fourthPickaxe", MountainCaveLeftController = "leftController",
  MountainCaveRightController = "rightController",
}

local function check(holds, complaint, ...)
  if not holds then error(complaint:format(...), 2) end
end

local function rig_word(id) return id == "blueDiemond" and "dimond" or id end
local function record_word(id) return id == "blueDiemond" and "blueDiamond" or id end

local function cells_by_item(cells, whose)
  local cell_of = {}
  for cell, id in ipairs(cells) do
    check(not cell_of[id], "%s is in two %s cells", id, whose)
    if id ~= "null" then cell_of[id] = cell end
  end
  return cell_of
end

function soundness.in_menu() return scene() == "Main Menu" or scene() == "New Game" end

function soundness.numbers()
  local lines = non_finite()
  check(#lines == 0, "not a number: %s", table.concat(lines, "; "))
end

function soundness.stored_items()
  local cells, occupants = {}, {}
  for cell = 1, 5 do
    cells[cell] = stored(cell .. "CellItem") or "null"
    check((stored("ItemPicked" .. cell) or false) == (cells[cell] ~= "null"), "the stored flag of cell %d is wrong", cell)
  end
  local cell_of = cells_by_item(cells, "stored")
  for _, id in ipairs(ids) do
    local cell = stored(id .. "Picked") and stored(id .. "Cell") or nil
    check(cell == cell_of[id], "%s is stored as in cell %s, but found in %s", id, cell, cell_of[id])
    local place = not cell and stored(record_word(id) .. "Position")
    check(not occupants[place], "%s and %s are both stored at %s", id, occupants[place], place)
    if free_flags[place] then occupants[place] = id end
  end
end

local function place_of(id)
  local has_place, place = pcall(get, "SaveManager." .. record_word(id) .. "Pos")
  return has_place and place ~= "" and place or nil
end

local function check_lying(id, place)
  local word = record_word(id)
  local pending = get("SaveManager.save" .. word:gsub("^%l", string.upper) .. "Pos")
  check(pending or stored(word .. "Position") == place, "a save would not keep %s at %s", id, place)
end

-- Only when no item is flying.
function soundness.live_items()
  local cells, occupants = items.cells(), {}
  local cell_of = cells_by_item(cells, "live")
  for cell, id in ipairs(cells) do
    check(get(("Inventory%dButton.itemPicked%d"):format(cell, cell)) == (id ~= "null"), "slot %d is wrong about %s", cell, id)
  end
  for _, id in ipairs(ids) do
    local held, object = cell_of[id] ~= nil, "RotateCam." .. rig_word(id) .. "Collider"
    check(get("RotateCam." .. rig_word(id) .. "Picked") == held, "the picked flag of %s is wrong", id)
    local exists, active = pcall(get, object .. ".active")
    local shown = exists and active and get(object .. ".parent") == get("RotateCam.InventoryCanvas")
    check(shown == held, held and "%s is in a cell but not shown" or "%s is shown in the inventory but in no cell", id)
    local place = not held and place_of(id)
    if place then check_lying(id, place) end
    check(not occupants[place], "%s and %s are both at %s", id, occupants[place], place)
    if free_flags[place] then occupants[place] = id end
  end
  if scene() ~= "Base" then return end
  for place, flag in pairs(free_flags) do
    check(get("RotateCam." .. flag .. "Free") == not occupants[place], "the free flag of %s is wrong", place)
  end
end

local eyes = {}
local eye_tolerance = 4

-- The player may stop anywhere on the bridge or halt a lift, and the menu's play button draws the view in.
local function roams(viewpoint)
  if scene() == "Main Menu" then return get("PlayButton.playButtonPressed") end
  if viewpoint:find("^T_ToTheTempleElevator") then return true end -- the same at both ends of the ride
  if viewpoint:find("Elevator") or viewpoint == "T_DungeonDescent" then return get("RotateCam.betweenLiftEnds") end
  return viewpoint == "T_ToTheBridge"
end

-- However the player came to a viewpoint, the eye is where it was the first time.
function soundness.eye()
  local viewpoint = get("RotateCam.lastCollider")
  if roams(viewpoint) then return end
  local key, eye = scene() .. " " .. viewpoint, get("RotateCam.cam.position")
  local known = eyes[key] or eye
  eyes[key] = known
  local distance = math.sqrt((eye[1] - known[1]) ^ 2 + (eye[2] - known[2]) ^ 2 + (eye[3] - known[3]) ^ 2)
  check(distance < eye_tolerance, "the eye is %.1f away from %s [%.1f, %.1f, %.1f]", distance, key, table.unpack(known))
end

function soundness.at_rest()
  soundness.numbers()
  soundness.stored_items()
  if not soundness.in_menu() then soundness.live_items() end
  soundness.eye()
end

return soundness
