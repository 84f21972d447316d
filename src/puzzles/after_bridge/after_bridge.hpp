// The rig's state in the land after the bridge, and the smoke and the drones in the cave's mouth.
#pragma once

#include "controller/rotate_cam.hpp"
#include "puzzles/effects/mech_rotation.hpp"

namespace quendral {

class AfterBridge : public Extension {
public:
    FIELD(bool, stationaryRay);  ///< A press can take hold of a house's door.
    FIELD(bool, musicMaze3DEnabled);

    // The crystal of that colour has been charged.
    FIELD(bool, redZipActivated);
    FIELD(bool, greenZipActivated);
    FIELD(bool, yellowZipActivated);

    FIELD(int, caveDoorsOpeningProgress);  ///< Charged crystals in the holders.
    FIELD(bool, caveDoorsOpened);
    FIELD(std::vector<Ref<MechRotation>>, caveGears);
};

inline bool caveDoorsOpen() { return room<AfterBridge>().caveDoorsOpened; }

/// Fades the smoke away, or back in.
Routine MaskSmoke(bool mask);
void clearSmoke();
void runDrones(bool running);

}  // namespace quendral
