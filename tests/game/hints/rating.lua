-- The rating request comes once in a scene, holds the game up, and goes at any of its three answers.
local drone = require "game.support.drone"
local was_reported = require "game.support.was_reported"

for _, answer in ipairs { "HintButton", "RateLaterButton", "RateButton" } do
  drone.start("Portals")
  call("RotateCam.RequestRating")
  wait(1)
  tap("PauseButton")
  assert(get("RotateCam.rate") and drone.overlay_open() and stored("RateApp"))

  tap(answer)
  wait(1)
  call("RotateCam.RequestRating")
  assert(not get("RotateCam.rate") and not drone.overlay_open() and get("RotateCam.screenIsFree"), answer)
  assert(not get("RatingRequest.active"))
  assert(was_reported("market://") == (answer == "RateButton"), answer)
end
