local checks = {}

function checks.equal(actual, expected)
  if actual ~= expected then error(("%s, not %s"):format(actual, expected), 2) end
end

function checks.fails(reason, action, ...)
  local ok, message = pcall(action, ...)
  if ok or not message:find(reason) then error(("'%s' does not say '%s'"):format(message, reason), 2) end
end

return checks
