// A record of what the game has told the outside, for scripts and tests.
#include "platform/services/reported.hpp"

namespace quendral {

std::vector<std::string>& reported() {
    static std::vector<std::string> record;
    return record;
}

}  // namespace quendral
