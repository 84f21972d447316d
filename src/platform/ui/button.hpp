// A control on a canvas that makes calls when it is touched.
#pragma once

#include "platform/scene/calls.hpp"
#include "platform/scene/component.hpp"

namespace quendral {

class Button : public Component {
public:
    FIELD(Vec2, size);  ///< By default its image's.
    FIELD(Color, pressedTint, 0.7, 0.7, 0.7, 1);
    FIELD(Calls, down);
    FIELD(Calls, up);     ///< Follows every `down`, wherever and however the touch ends.
    FIELD(Calls, click);  ///< After `up`, when the finger is lifted on the button.

    bool pressed() const { return pressed_; }
    void press();
    void release(bool clicked);

    void onLoaded() override;

private:
    bool pressed_ = false;
};

}  // namespace quendral
