-- Begins from an arranged save: resume("NurserySave", {"redDiamond", "firstStair", SoundMazeCompleted = true}).
-- The list's items fill the cells from the first; the rest are stored keys. Whatever was stored before is gone.
-- The scene is the one that the menu would load, unless it is given; the language is the system's, English unless given.
return function(checkpoint, keys, scene_name, language)
  if #stored_keys() > 0 then
    launch()
    call("SaveManager.NewGame")
  end
  store("FirstTime", false)
  store("FTHints", false)
  store("currentMaze", "null")
  store("PlayerPositionSave", checkpoint)
  for key, value in pairs(keys or {}) do
    if type(key) == "number" then
      store("ItemPicked" .. key, true)
      store(key .. "CellItem", value)
      store(value .. "Picked", true)
      store(value .. "Cell", key)
    else
      store(key, value)
    end
  end
  launch { language = language }
  settle()
  if scene() == "Main Menu" then load_scene(scene_name or get("SaveManager.savedScene")) end
  settle()
  wait(0.3) -- the world's sections have switched by then
end
