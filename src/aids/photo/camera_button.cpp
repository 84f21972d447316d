#include "aids/photo/camera_button.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(CameraButton) { type.singleton(); }

}  // namespace quendral
