// The photo camera's memory counter.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class Text;

class AdvCameraMemoryTracker : public Component {
public:
    STATIC_FIELD(AdvCameraMemoryTracker, Ref<Text>, text);  ///< Empty until the counter is first shown.

    static void ColorChange();

    void onFirstFrame() override;
};

}  // namespace quendral
