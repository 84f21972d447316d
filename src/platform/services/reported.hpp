// A record of what the game has told the outside, for scripts and tests.
#pragma once

#include <string>
#include <vector>

namespace quendral {

/// Achievement names, analytics events and opened addresses, in order, over every Engine of this process.
std::vector<std::string>& reported();

}  // namespace quendral
