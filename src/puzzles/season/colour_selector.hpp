// A laser gun's wheel of filters, which the finger turns. The filter in the gun's trigger gives the shot its colour.
#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace quendral {

class ColourSelector : public Component {
public:
    FIELD(double, sensitivity2, 0.2);
    FIELD(bool, firstTime2, true);
    FIELD(std::string, lastCollider2);  ///< The viewpoint at which it can be turned.
    FIELD(bool, rotate2);               ///< A finger is on it.
    FIELD(bool, endCheck, true);        ///< No shot is in flight.

protected:
    void followFinger(bool gunAllows);
};

/// The nature gun's. A finger turns either it or the gun.
class MoveTouchColorSelector : public ColourSelector {
public:
    void update() override;
    void onPointerEnter() override;
};

/// The winter gun's. A finger turns either it or the view.
class MoveTouchColorSelector2 : public ColourSelector {
public:
    void update() override;
    void onPointerEnter() override;
};

}  // namespace quendral
