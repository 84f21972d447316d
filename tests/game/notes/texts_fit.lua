-- Every note opens from its card in the album and fits the page, in both languages.
local notes = require "playthrough.support.notes"
local resume = require "game.support.resume"

resume("Nothing")
local keys = {}
for _, key in ipairs(stored_keys()) do
  if key:find("NotePicked$") then keys[key] = true end
end

for _, language in ipairs { "English", "Russian" } do
  local save = { Language = language, LanguageChanged = true }
  for key in pairs(keys) do save[key] = true end
  resume("Nothing", save)
  tap("LastNotes")

  local bodies, count = {}, 0
  for _, id in ipairs(tappable()) do
    if id:find("Note$") then
      assert(notes.reread(id) == id)
      local body = get("noteText.text")
      assert(not bodies[body] and (body:find("[\208\209]") ~= nil) == (language == "Russian"), id .. " has another text")
      assert(not get("noteText.overflows") and not get("noteTextInit.overflows"), id .. " overflows in " .. language)
      bodies[body], count = true, count + 1
    end
  end
  assert(count == 21, count .. " notes in the album")
end
