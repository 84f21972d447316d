// The end part's six lava loops, of which one is heard at a time: 1 at the fork, 2 to 4 along the story tunnel, 5 on
// the last platform and 6 in the end room. Each change ends whatever else the rig is fading.
#pragma once

namespace quendral {

void fadeForkLavaIn();
void fadeForkLavaOut(double seconds);
void crossfadeLava(int from, int to);

}  // namespace quendral
