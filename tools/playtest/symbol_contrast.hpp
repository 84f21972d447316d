// Whether the symbol on a round control of the interface stands out from its disc, with what of the world shows
// through it.
#pragma once

#include <string>
#include <vector>

namespace quendral {

/// One line for each round control whose symbol is too faint against its disc.
std::vector<std::string> faintSymbols();

}  // namespace quendral
