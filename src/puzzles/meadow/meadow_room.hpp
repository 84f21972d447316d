// The two rock engines of the start meadow. Each runs on the blue diamond; only the right one drives the lever.
#pragma once

#include "controller/rotate_cam.hpp"

namespace quendral {

class MeadowRoom : public Extension {
public:
    FIELD(bool, dimondOnTheWrongRock, true);
    FIELD(bool, dimondOnTheRightRock);
    FIELD(bool, wrongRockEngineActivated);
    FIELD(bool, rightRockEngineActivated);
};

inline MeadowRoom& meadow() { return room<MeadowRoom>(); }

}  // namespace quendral
