-- Buttons of the world, pressed by touch.
local buttons = {}

-- Taps each of them in turn, leaving `gap` seconds after each for its press to count before the next.
function buttons.press_in_turn(names, gap)
  for _, name in ipairs(names) do
    tap(name)
    wait(gap or 0.4)
  end
end

return buttons
