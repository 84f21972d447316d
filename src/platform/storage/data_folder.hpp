// Where the player's files go unless the command line says otherwise.
#pragma once

#include <string>

namespace quendral {

/// "quendral" under $XDG_DATA_HOME or ~/.local/share. Throws StoreError if neither is known.
std::string defaultDataFolder();

}  // namespace quendral
