// Which triggers overlap which colliders. A group is tested only in a step in which it has changed.
#pragma once

namespace quendral {

class Collider;

/// Enters a collider into its group, until it is switched off.
void watchOverlaps(Collider& collider);

/// Tells both sides of every overlap that has ended since the last step, then of every new one.
void tellOverlaps();

}  // namespace quendral
