// What the player can do beyond the game itself: rate it, visit its page, or wipe it and start again.
#pragma once

namespace quendral {

void RateTheApp();
/// Logs the visit first.
void openSocialPage();
/// Deletes all progress and quits; the next start is a first run.
void NewGame();

}  // namespace quendral
