// A chain of randomly chosen step sounds while the player walks.
#pragma once

namespace quendral {

class RotateCam;

void playFootsteps(RotateCam& player);

}  // namespace quendral
