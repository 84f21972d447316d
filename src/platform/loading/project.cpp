/*
 * Works out the game's folders from the running executable, whatever the working directory.
 */
#include "platform/loading/project.hpp"

#include <filesystem>

namespace quendral {

std::string projectFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string defaultWorldFolder() { return projectFolder() + "/world"; }

}  // namespace quendral
