// Looks over each viewpoint once the view first rests there: nothing that the player should see or touch may lie
// under a control of the interface, and every sign must be written in the game's language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "first_rest.hpp"

namespace quendral {

/// The letters of a text are all of another alphabet than the language's; symbols and figures are of every one.
bool foreignToLanguage(std::string_view text, std::string_view language);

class ViewCheck {
public:
    void afterFrame();
    /// One line for each fault at the viewpoints first reached since the last call.
    std::vector<std::string> take();

private:
    FirstRests rests_;
    std::vector<std::string> lines_;
};

}  // namespace quendral
