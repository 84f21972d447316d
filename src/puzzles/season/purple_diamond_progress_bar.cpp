/*
 * Shifts the bar's material to match the number of solved puzzles and, at four, opens the force
 * field.
 */
#include "puzzles/season/purple_diamond_progress_bar.hpp"

#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void PurpleDiamondProgressBar::Progress() const {
    constexpr double fills[] = {0.71, 0.62, 0.53, 0.4};
    // Counts outside 1 to 4 change nothing; 1 reads the first entry, 0.71.
    if (progress < 1 || progress > std::ssize(fills)) return;
    renderer->ownMaterial().setVector("_ContertLocation", {fills[progress - 1], 0.81, 0, 0});
    if (!full()) return;
    purpleScreen->setMaterial(named<Material>("energyDiamondMaterial"));
    animator("purpleDiamondForceFieldAnim").setBool("deactivate", true);
}

REGISTER(PurpleDiamondProgressBar) { type.singleton(); }

}  // namespace quendral
