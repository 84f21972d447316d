/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it on
 * request, and deletes the whole tree on destruction.
 */
#include "platform/storage/temporary_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quendral {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "quendral-XXXXXX") {
    // mkdtemp overwrites the six X in place, so path_ holds the real name afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryFolder::write(const std::string& file, const std::string& contents) const {
    const std::filesystem::path target = std::filesystem::path(path_) / file;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target) << contents;
}

}  // namespace quendral
