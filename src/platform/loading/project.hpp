// Where the game's own files are, going by where the program is.
#pragma once

#include <string>

namespace quendral {

/// The folder that holds the program's folder.
std::string projectFolder();
std::string defaultWorldFolder();

}  // namespace quendral
