-- Real saves, taken from the playthrough. A save is a table of the store's keys.
local saves = {}

function saves.current()
  local save = {}
  for _, key in ipairs(stored_keys()) do save[key] = stored(key) end
  return save
end

function saves.keys(save)
  local keys = {}
  for key in pairs(save) do keys[#keys + 1] = key end
  table.sort(keys)
  return keys
end

function saves.show(value) return type(value) == "table" and table.concat(value, " ") or tostring(value) end

-- The whole save in one line.
function saves.text(save)
  local entries = {}
  for index, key in ipairs(saves.keys(save)) do entries[index] = key .. "=" .. saves.show(save[key]) end
  return table.concat(entries, ";")
end

function saves.with(save, key, value)
  local changed = {}
  for each, kept in pairs(save) do changed[each] = kept end
  changed[key] = value
  return changed
end

-- Plays the game from a first launch, and calls `watch` before each tap until it returns true.
function saves.play_through(watch)
  local real_tap, real_collisions, real_print = tap, collisions, print
  local stop = {}
  function tap(name)
    if watch() then error(stop) end
    real_tap(name)
  end
  function collisions() return {} end -- slow, and the playthrough's own business
  function print() end
  replace_store {}
  package.loaded["playthrough.whole_game"] = nil
  local ended, reason = pcall(require, "playthrough.whole_game")
  tap, collisions, print = real_tap, real_collisions, real_print
  if ended then watch() elseif reason ~= stop then error(reason, 0) end
end

-- The last save of each stay at a checkpoint, in the order of the game. `watch` is called before each tap.
function saves.of_the_playthrough(watch)
  local list = {}
  saves.play_through(function()
    if watch then watch() end
    local last = list[#list]
    local same_checkpoint = last and last.PlayerPositionSave == stored("PlayerPositionSave")
    list[same_checkpoint and #list or #list + 1] = saves.current()
  end)
  return list
end

return saves
