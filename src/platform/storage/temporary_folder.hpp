// A fresh folder that is removed with everything in it.
#pragma once

#include <string>

namespace quendral {

class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& path() const { return path_; }
    void write(const std::string& file, const std::string& contents) const;

private:
    std::string path_;
};

}  // namespace quendral
