// The well by the crossroad. Its two buttons want left, right, left, as the plate under them shows; then its lamp
// lights. A wrong press starts the count again.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class WellMaze : public Component {
public:
    FIELD(Ref<Object>, lamp);
    FIELD(int, rightPresses);

    /// 0 for the left button, 1 for the right.
    void pressed(int button);
    void showSolved();
};

}  // namespace quendral
