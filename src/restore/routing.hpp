// Where the main menu leads: by itself on the first run and after the story's end, else by its play control.
#pragma once

namespace quendral {

/// The first run skips the menu and plays the intro; a finished game skips it for "New Game".
void routeFirstAndLastRun();

}  // namespace quendral
