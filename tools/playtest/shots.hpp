// Pictures of the game: on request, and at each first arrival at a viewpoint.
#pragma once

#include <set>
#include <string>

#include "timing.hpp"

namespace quendral {

void saveScreen(const std::string& path);

class ArrivalShots {
public:
    explicit ArrivalShots(std::string folder) : folder_(std::move(folder)) {}

    void afterFrame();
    const Durations& drawing() const { return drawing_; }

private:
    std::string folder_;
    std::set<std::string> visited_;
    int quietFrames_ = 0;
    Durations drawing_;
};

}  // namespace quendral
