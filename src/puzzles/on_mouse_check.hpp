// Notices a finger that is held on its collider. The object's name says what else that means.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class OnMouseCheck : public Component {
public:
    FIELD(bool, onMouseDrag);     ///< Set in every held frame; whoever reads it clears it.
    FIELD(bool, bool1, true);     ///< A button has not clicked yet in this hold.
    FIELD(double, pressedDepth);  ///< The local z to which a held button sinks; it rests where the world puts it.

    void onCreate() override;
    void onPointerEnter() override;
    void onPointerDown() override;
    void onPointerHeld() override;
    void onPointerUp() override;

private:
    double restDepth_ = 0;
};

/// A button that acts for as long as it is held, and sinks along its local z meanwhile, to its `pressedDepth`.
struct HeldButton {
    std::string_view name;
    Action held;
    Action released;
};

class HeldButtonEntry {
public:
    /// A name entered twice throws, so the program stops as it starts.
    explicit HeldButtonEntry(HeldButton button);
};

}  // namespace quendral
