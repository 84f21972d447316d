-- The playthrough's options, from the script's arguments: `quick` sets options.quick, and `language=Russian` gives
-- options.language that value.
local options = {}

for _, argument in ipairs(arg or {}) do
  local name, value = argument:match("^(.-)=(.*)$")
  options[name or argument] = value or true
end

return options
