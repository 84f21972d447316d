// The glows and alarm beacons of the last scene, which are switched as the player leaves them behind or nears them.
#pragma once

#include <array>

#include "controller/stage.hpp"

namespace quendral {

class FakeBlooms : public Component {
public:
    FIELD(std::vector<Ref<Object>>, fs1);       ///< Those under the mountain.
    FIELD(std::vector<Ref<Object>>, fs2);       ///< Those under the false sky.
    FIELD(std::vector<Ref<Animator>>, wewees);  ///< The beacons around the last elevator.

    FakeBlooms();

    /// One of `f1` to `f10`.
    Object& f(int number) const { return *singles_.at(number - 1); }

private:
    std::array<Ref<Object>, 10> singles_;
};

}  // namespace quendral
