// Raises and lowers the photo camera.
#pragma once

#include "platform/scene/scene.hpp"

namespace quendral {

class CameraButton : public Component {
public:
    FIELD(bool, advCamUsed);
    FIELD(bool, camUsed);
};

}  // namespace quendral
