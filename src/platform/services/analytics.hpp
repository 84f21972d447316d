// A local analytics client: each event is a line of analytics.log in the data folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/engine.hpp"

namespace quendral {

class Analytics : public System {
public:
    /// `onDone` runs whether or not the log can be written; `initialised()` tells which.
    void initialise(const std::function<void()>& onDone, std::function<void(bool shown)> onGameShown);
    bool initialised() const { return initialised_; }

    void activateApplication();
    void logEvent(std::string_view name);

    /// Something has covered the game, or has gone again.
    void setGameShown(bool shown);

private:
    bool initialised_ = false;
    std::string refusal_;  ///< Why the log could not be opened, as last told.
    std::function<void(bool)> onGameShown_;
};

Analytics& analytics();

}  // namespace quendral
