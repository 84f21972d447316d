-- The crossroad's note: picked up, reread in the album, and gone from the world for good.
local can_tap = require "game.support.can_tap"
local notes = require "playthrough.support.notes"
local resume = require "game.support.resume"
local saving = require "playthrough.support.saving"
local was_reported = require "game.support.was_reported"

resume("CrossroadSave", { ResearcherProgress = 19 })
notes.open_album()
assert(not can_tap("CrossroadCenterNote"), "the album offers a note that was not found")
tap("CloseAlbum")
wait(1)
assert(notes.read_note("Note_CrossroadNote") == "CrossroadCenterNote")
assert(stored("CrossroadNotePicked") and not was_reported("achievement_researcher"))
assert(not can_tap("Note_CrossroadNote") and can_tap("PauseButton"))

-- It needs no save.
saving.relaunch()
assert(not can_tap("Note_CrossroadNote"))
notes.open_album()
notes.reread("CrossroadCenterNote")
assert(get("noteText.text"):find("^Dear test subject"))
assert(get("RotateCam.canvas.layer") == 19, "closing the note brought the interface back over the album")
tap("CrossroadCenterNote")
assert(not get("NotesManager.inNoteMode"), "the album opened a note just after one was closed")

-- A note picked up just after another was closed can itself be closed, however long it is read.
resume("CrossroadSave", { ResearcherProgress = 20, TempleNotePicked = true })
notes.open_album()
notes.reread("TempleNote")
tap("CloseAlbum")
tap("Note_CrossroadNote")
assert(get("NotesManager.inNoteMode") and was_reported("achievement_researcher"))
wait(3)
hold(nil, 0.05)
assert(not get("NotesManager.inNoteMode"), "the note cannot be closed")
