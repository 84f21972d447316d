-- How far a thing stands to the side of the middle of the view, in degrees of yaw: negative to the left.
return function(name)
  local thing, eye = get(name .. ".position"), get("RotateCam.cam.position")
  return (math.deg(math.atan(thing[1] - eye[1], thing[3] - eye[3])) - get("RotateCam.angle") + 180) % 360 - 180
end
