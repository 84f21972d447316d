// The mini lab. Its music feeds the force field around an electro ball; switching the game's music off drops it.
#pragma once

namespace quendral {

/// The lab's music takes over from the soundtrack, and gives it back.
void enterMusicMaze();
void leaveMusicMaze();

}  // namespace quendral
