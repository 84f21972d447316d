// The mine under the chasm, whose machines run until the yellow diamond is freed.
#pragma once

#include "controller/stage.hpp"
#include "puzzles/effects/mech_rotation.hpp"

namespace quendral {

struct Descent : Extension {
    FIELD(std::vector<Ref<AudioSource>>, dungeonDescentScannersAS);
    FIELD(std::vector<Ref<MechRotation>>, dungeonDescentGears);
};

/// Switches the scanners' hum.
void switchScanners(bool on);

}  // namespace quendral
