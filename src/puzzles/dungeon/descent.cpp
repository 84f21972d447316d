/*
 * Adds the mine's lists of scanners and gears to RotateCam, and switches all the scanners
 * together.
 */
#include "puzzles/dungeon/descent.hpp"

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void switchScanners(bool on) {
    for (const auto& scanner : room<Descent>().dungeonDescentScannersAS) scanner->setEnabled(on);
}

EXTEND(RotateCam) { type.extension<Descent>(); }

}  // namespace quendral
