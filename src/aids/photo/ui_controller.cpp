#include "aids/photo/ui_controller.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {

REGISTER(UIController) { type.singleton(); }

}  // namespace quendral
