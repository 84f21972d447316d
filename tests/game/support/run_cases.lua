-- Runs a table of named functions in the order of their names, and reports all that fail.
return function(cases)
  local names = {}
  for name in pairs(cases) do names[#names + 1] = name end
  table.sort(names)

  local failures = {}
  for _, name in ipairs(names) do
    local passed, reason = pcall(cases[name])
    if not passed then failures[#failures + 1] = name .. ": " .. tostring(reason) end
  end
  if #failures > 0 then error(table.concat(failures, "\n"), 0) end
end
