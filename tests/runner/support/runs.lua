-- Runs the runner itself on a script of its own, to see what it prints and how it ends.
local runs = {}

function runs.quoted(text) return "'" .. text:gsub("'", [['\'']]) .. "'" end

-- Whether it succeeded, and what it printed. `arguments` are the script's, "one --two" unless given.
function runs.run(options, source, arguments)
  local script = os.tmpname()
  assert(io.open(script, "w")):write(source):close()
  local world = runs.quoted((arg[0]:gsub("[^/]*$", "world")))
  local process = io.popen(("%s --world %s %s %s %s 2>&1"):format(runs.quoted(arg[-1]), world, options, script,
    arguments or "one --two"))
  local output = process:read "a"
  local succeeded = process:close()
  os.remove(script)
  return succeeded or false, output
end

return runs
