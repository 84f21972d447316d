// A component that writes down the calls it gets: `Journal: {}`, then `{Note: word}`.
#pragma once

#include <string>
#include <utility>

#include "platform/scene/scene.hpp"

namespace quendral {

class Journal : public Component {
public:
    /// The words since the last time, run together.
    static std::string take() { return std::exchange(instance<Journal>().words, {}); }

    std::string words;
};

}  // namespace quendral
