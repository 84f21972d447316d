// Pictures of the game: on request, and at each first arrival at a viewpoint.
#pragma once

#include <set>
#include <string>

#include "platform/scene/math.hpp"
#include "timing.hpp"

namespace quendral {

void saveScreen(const std::string& path);

class ArrivalShots {
public:
    /// With `timed` it also times steady frames in every direction that a viewpoint can look in.
    ArrivalShots(std::string folder, bool timed) : folder_(std::move(folder)), timed_(timed) {}

    void afterFrame();
    const Durations& drawing() const { return drawing_; }
    const Longest& heaviestView() const { return heaviestView_; }  ///< By the median of its frames.

private:
    void timeView(const std::string& place);
    bool viewIsResting();  ///< The view has turned no further since the last frame.

    std::string folder_;
    bool timed_;
    std::set<std::string> visited_;
    int quietFrames_ = 0;
    Vec3 lastForward_{};
    Durations drawing_;
    Longest heaviestView_;
};

}  // namespace quendral
