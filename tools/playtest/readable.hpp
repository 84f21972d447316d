// What a script may read of the game's state under --taps-only: what it waits for and what it checks, which the
// screen shows too, and never an answer. docs/testing.md gives the reasons.
#pragma once

#include <optional>
#include <string_view>

namespace quendral {

/// A path that `get` answers. In the list a "#" stands for any run of digits, none too.
bool readableAsPlayer(std::string_view path);
/// For a path that reads only while its words are on the screen, the name of the thing that draws them.
std::optional<std::string_view> readableWhileShown(std::string_view path);
/// A path that reads only while the hint drone is open over the view, or out solving a puzzle.
bool readableWhileDroneIsOpen(std::string_view path);
/// A key of the store that `stored` and `stored_keys` answer.
bool storedAsPlayer(std::string_view key);

}  // namespace quendral
