-- Whether an achievement, an event or an address that begins so has been reported.
return function(beginning)
  for _, each in ipairs(reported()) do
    if each:sub(1, #beginning) == beginning then return true end
  end
  return false
end
