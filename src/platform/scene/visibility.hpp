// Tells the components that care when their object comes into a camera's view, and when it leaves them all.
#pragma once

namespace quendral {

class Component;

void watchVisibility(Component& component);

/// For the Engine, once everything has moved. A component's first check tells it whichever holds.
void tellVisibility();

}  // namespace quendral
