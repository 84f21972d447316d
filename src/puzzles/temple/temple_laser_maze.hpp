// The buttons that turn the laser on the temple's roof toward the green generator.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class TempleLaserMaze : public Component {
public:
    FIELD(int, progress);  ///< Presses that were right so far.
    FIELD(bool, completed);
};

}  // namespace quendral
