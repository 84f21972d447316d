-- Every hint in world/texts/ opens with its two pictures and stays within its panel, in both languages.
local counts = require "playthrough.support.counts"
local hints = require "playthrough.support.hints"

local function keys_with_a_text()
  local here = debug.getinfo(1, "S").source:match("^@(.-)[^/]*$")
  local texts = assert(io.popen(("cat '%s../../../world/texts/'*.yaml"):format((here:gsub("'", "'\\''")))))
  local keys = { hint = {}, rest = {} }
  for line in texts:lines() do
    local key, kind = line:match("^(%w+)%.(%a+):")
    if kind == "hint" or kind == "rest" then keys[kind][key] = true end
  end
  assert(texts:close())
  return keys
end

local texts = keys_with_a_text()
local unlisted = counts.differ(texts.hint, counts.hints, "hint texts")
  or counts.differ(texts.rest, counts.rests, "texts of what is left")
assert(not unlisted, unlisted)

-- What is left of a puzzle is told once its later step, the puzzle whose flag is named here, is solved.
local later_step = { NatureZonePillarsMaze = "HintManager.natureZonePlantMazeCompleted" }

local keys = {}
for _, key in ipairs(counts.hints) do keys[#keys + 1] = { key = key } end
for _, key in ipairs(counts.rests) do keys[#keys + 1] = { key = key, rest = true } end

local problems, english = {}, {}
for _, language in ipairs { "English", "Russian" } do
  store("FirstTime", false)
  launch { language = language }
  load_scene("Base")
  settle()
  assert(get("RotateCam.language") == language)
  for _, entry in ipairs(keys) do
    local key = entry.key .. (entry.rest and ".rest" or "")
    if entry.rest then set(assert(later_step[entry.key], key .. " names no later step"), true) end
    set("HintManager.currentMaze", entry.key)
    local text = hints.read_hint(arg[1] and ("%s/%s-%s.png"):format(arg[1], key, language))
    if later_step[entry.key] then set(later_step[entry.key], false) end
    -- The riddle's hint is one run of digits, which is meant to be broken across lines.
    if get("hintText.overflows") and text:find(" ") then problems[#problems + 1] = key .. " overflows in " .. language end
    -- Below the largest letters, a text fills its panel: a little larger and it would not fit.
    local size = get("hintText.fontSize")
    if size * get("hintText.localScale.x") < 59.9 and text:find(" ") then
      set("hintText.fontSize", size * 1.05)
      if not get("hintText.overflows") then problems[#problems + 1] = key .. " leaves room in " .. language end
      set("hintText.fontSize", size)
    end
    if text == english[key] and text:find("%a") then problems[#problems + 1] = key .. " is not translated" end
    english[key] = text
  end
end
assert(#problems == 0, table.concat(problems, "\n"))

set("hintText.text", ("word "):rep(400))
assert(get("hintText.overflows"), "an overlong text goes unnoticed")
