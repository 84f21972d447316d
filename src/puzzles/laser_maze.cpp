#include "puzzles/laser_maze.hpp"

namespace quendral {

// Once the laser has been launched its keys still give under the finger, but count nothing.
void LaserMaze::press(int button) {
    animator(console_).setBool("button" + std::to_string(button) + "Pressed", true);
    if (completed) return;
    // The count follows a row that is shown, so that it never judges presses that have left the row.
    if (std::ssize(entered_) == sequenceLength()) {
        if (row_ == Row::Shown) {
            entered_.clear();
            progress = 0;
        } else {
            entered_.erase(entered_.begin());
        }
    }
    entered_.push_back(button);
    progress = progress < sequenceLength() && sequence_[progress] == button ? progress + 1 : 0;
    showEntered();
}

void LaserMaze::launch() {
    animator(console_).setBool("launchButtonPressed", true);
    if (completed) return;
    progress = progress == sequenceLength() ? progress + 1 : 0;
    entered_.clear();
    if (progress > 0) {
        launched();
    } else {
        refused();
    }
}

void addLaserButtons(std::vector<TapRule>& rules, std::string_view viewpoint, LaserMaze& (*maze)()) {
    const auto add = [&](std::string_view cube, Action action) {
        rules.push_back({.tap = cube, .at = viewpoint, .needsItemActions = false, .action = std::move(action)});
    };
    int button = 0;
    for (const auto* cube : {"Cube.275", "Cube.276", "Cube.277", "Cube.278"}) {
        add(cube, [maze, pressed = ++button] { maze().press(pressed); });
    }
    add("Cube.279", [maze] { maze().launch(); });
}

}  // namespace quendral
