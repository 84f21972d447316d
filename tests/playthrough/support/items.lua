-- Carrying things, by touch.
local items = {}

-- The ids in the five cells, "null" for an empty one.
function items.cells()
  local cells = {}
  for cell = 1, 5 do cells[cell] = get("SaveManager.CellItem" .. cell) end
  return cells
end

function items.holds(id)
  for _, held in ipairs(items.cells()) do
    if held == id then return true end
  end
  return false
end

-- Whether the item that lies under that name shows now. An item is renamed as it moves, and where the script may learn
-- more than a player a name that nothing has fails; here it reads alike.
function items.shows(name)
  local ok, shown = pcall(seen, name)
  if not ok and not shown:find(": not found in the scene") then error(shown, 2) end
  return ok and shown ~= nil
end

-- Picks up the item that lies in the world under that name.
function items.take(name)
  local cell = get("RotateCam.whichCell")
  local before = items.cells()[cell]
  tap(name)
  settle()
  if items.cells()[cell] == before then error(name .. " was not picked up", 2) end
  wait_until(function() return get(("Inventory%dButton.itemPicked%d"):format(cell, cell)) end, 1)
end

-- Selects the item, sends it to the receptacle and waits for its arrival.
function items.use(id, receptacle)
  choose(id)
  wait(0.1)
  local cell = get("RotateCam.selectedCell")
  if items.cells()[cell] ~= id then error(id .. " could not be selected", 2) end
  tap(receptacle)
  if items.cells()[cell] == id then error(receptacle .. " did not take " .. id, 2) end
  wait(0.25)
  settle()
end

return items
