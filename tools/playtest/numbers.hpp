// Looks through the scene for numbers that are none.
#pragma once

#include <string>
#include <vector>

namespace quendral {

/// A line for each pose and each component's field that holds a NaN or an infinity.
std::vector<std::string> nonFiniteNumbers();

}  // namespace quendral
