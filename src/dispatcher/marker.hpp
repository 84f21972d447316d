// A marker glows, and can be hit, only while a tap on it would be answered.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.hpp"

namespace quendral {

class Collider;

class Marker : public Component {
public:
    FIELD(Ref<Object>, glow);

    void setLit(bool lit);
    void onLoaded() override;
    void lateUpdate() override;
};

/// Lights the markers that the areas would answer now. All are dark while its own object is off.
class MarkerLights : public Component {
public:
    void add(Marker& marker) { markers_.push_back(marker); }

    void lateUpdate() override;
    void onDisable() override;

private:
    void light(std::vector<std::string_view> taps);

    std::vector<Ref<Marker>> markers_;
    std::vector<std::string_view> lit_;
};

}  // namespace quendral
