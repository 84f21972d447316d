// The lift out of the portals: a first ride up to the pink portal, and with the yellow diamond a fast one to the lab.
#pragma once

namespace quendral {

/// Standing there or on its way there.
bool exitLiftAtPinkPortal();
void pressExitLiftButton();

}  // namespace quendral
