// Pictures of the game: on request, and at each first arrival at a viewpoint.
#pragma once

#include <string>

#include "first_rest.hpp"
#include "options.hpp"
#include "timing.hpp"

namespace quendral {

/// Fails where the name leads outside the folder that the options allow.
void saveScreen(const std::string& name, const PlaytestOptions& options);

class ArrivalShots {
public:
    /// With `timed` it also times steady frames in every direction that a viewpoint can look in.
    ArrivalShots(std::string folder, bool timed) : folder_(std::move(folder)), timed_(timed) {}

    void afterFrame();
    const Durations& drawing() const { return drawing_; }
    const Longest& heaviestView() const { return heaviestView_; }  ///< By the median of its frames.

private:
    void timeView(const std::string& place);

    std::string folder_;
    bool timed_;
    FirstRests rests_;
    Durations drawing_;
    Longest heaviestView_;
};

}  // namespace quendral
