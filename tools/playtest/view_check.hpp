// Looks over each viewpoint once the view first rests there: nothing that the player should see or touch may lie
// under a control of the interface, no marker may be cut by the screen's edge or hang before the words of a sign,
// every sign must be written in the game's language, and a round control's symbol must stand out from its disc. After
// each step it looks again at what the step has brought or changed, such as an opened drawer or a screen that shows
// something new.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "first_rest.hpp"

namespace quendral {

class Object;
class Renderer;

/// The letters of a text are all of another alphabet than the language's; symbols and figures are of every one.
bool foreignToLanguage(std::string_view text, std::string_view language);

class ViewCheck {
public:
    /// Looks at the view as it is, if it is at rest at a viewpoint not yet looked at.
    void start();
    void afterFrame();
    /// One line for each fault at the viewpoints first reached since the last call.
    std::vector<std::string> take();

private:
    void check(const Place& place, bool arrival);
    void rememberBeforeStep();

    FirstRests rests_;
    std::vector<std::string> lines_;
    std::map<const Object*, std::string> before_;          ///< What each thing was as the step began.
    std::map<const Renderer*, std::string> shapesBefore_;  ///< Where each shape was then.
    std::map<const Renderer*, std::string> shapesLately_;  ///< And a frame before the step is judged.
    std::string viewpointBefore_;  ///< Shapes are compared only where the step has not led away.
    bool touched_ = false;         ///< A finger is down.
    bool stepped_ = false;         ///< A touch has ended, and its outcome waits to be judged.
    int quietFrames_ = 0;
};

}  // namespace quendral
