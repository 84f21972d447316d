// The shaders' source.
#pragma once

#include <string>

namespace quendral {

/// `features` is a set of Feature.
std::string vertexShader(unsigned features);
std::string fragmentShader(unsigned features);

}  // namespace quendral
