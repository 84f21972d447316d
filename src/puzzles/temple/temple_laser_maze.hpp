// The laser on the temple's roof. Five presses in order and the launch button turn it onto the sensor beyond the
// bridge.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class TempleLaserMaze : public Component {
public:
    FIELD(int, progress);  ///< Right presses in a row.
    FIELD(bool, completed);

    /// Buttons count from 1.
    void press(int button);
    void launch();

    /// Turns the laser onto the sensor, starting that far into the turn.
    void showSolved(double normalizedTime);
};

}  // namespace quendral
