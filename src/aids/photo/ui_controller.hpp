// What the interface's fades call into.
#pragma once

#include "platform/scene/component.hpp"

namespace quendral {

class UIController : public Component {};

}  // namespace quendral
