#include "platform/scene/classes.hpp"
