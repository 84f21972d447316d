-- Whether a finger could reach that object from here.
return function(name)
  for _, found in ipairs(tappable()) do
    if found == name then return true end
  end
  return false
end
