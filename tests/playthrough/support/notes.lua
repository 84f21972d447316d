-- Story notes and their album, by touch.
local notes = {}

-- Closes the open note and returns its id. `picture` is a file for a shot.
local function look_and_close(name, picture)
  if not get("NotesManager.inNoteMode") then error(name .. " did not open", 3) end
  wait(0.5)
  if picture then shot(picture) end
  hold(nil, 0.05)
  if get("NotesManager.inNoteMode") then error(name .. " did not close", 3) end
  wait(0.4)
  return get("NotesManager.currentNote")
end

-- Picks up the note with that tap name, such as "Note_Cages", reads it and puts it away.
function notes.read_note(name, picture)
  local found = stored("ResearcherProgress")
  tap(name)
  local id = look_and_close(name, picture)
  if stored("ResearcherProgress") ~= found + 1 then error(name .. " was not counted", 2) end
  return id
end

function notes.open_pause()
  wait_until(function() return get("RotateCam.screenIsFree") end, 10)
  tap("PauseButton")
  wait(1.5)
end

function notes.open_album()
  notes.open_pause()
  tap("NotesButton")
  assert(not get("NotesCollection.off"), "the album did not open")
end

-- In the open album; `id` is such as "MountainCaveCagesNote".
function notes.reread(id, picture)
  wait_until(function() return not get("NotesManager.noteShow") end, 3)
  tap(id)
  return look_and_close(id, picture)
end

return notes
