// An arrow dragged up its slot grows the tree, stage by stage, into a bridge.
#pragma once

namespace quendral {

/// The drone's quick solution would leave a held arrow in its cell for good, so it waits until the arrow is out.
void offerTreePuzzle();

/// The player stands at the controller: its inset comes up and the tree is heard.
void reachTreeController();

void showTreeGrown();

/// The arrow stands in the slot, over its socket.
void showArrowFitted();

/// The scene starts with the arrow in the controller.
void restoreArrow();

}  // namespace quendral
