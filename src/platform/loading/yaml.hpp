// Reads YAML into values that know their file and line.
#pragma once

#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

/// One document; nothing for an empty one. Refuses bad syntax and repeated keys.
Value parseYaml(const std::string& text, const std::string& fileName);

}  // namespace quendral
