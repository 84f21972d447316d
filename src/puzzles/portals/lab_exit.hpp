// The door between the exit lift's hall and the lab. It opens only from the hall, once and for good.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

/// The door's button. It sinks in, opens the door and removes itself.
class ButtonPress : public Component {
public:
    FIELD(Ref<Object>, button);
    FIELD(bool, fp, true);  ///< The click is still to come.
    bool pressed = false;   ///< Answers to `start`.

    ButtonPress() { declare("start", pressed); }

    void update() override;
    void showAsOpened();
};

struct LabExit : Extension {
    FIELD(bool, quendralLabDoorOpened);  ///< Far enough to walk through.
};

}  // namespace quendral
