#include "platform/storage/new_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quendral {

std::optional<std::string> writeNewFile(const std::string& path, std::string_view bytes) {
    // With O_EXCL a link in the file's place is not followed: it makes the call fail.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) return std::strerror(errno);
    int cause = 0;
    for (std::size_t written = 0; written < bytes.size() && cause == 0;) {
        const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
        if (step > 0) {
            written += static_cast<std::size_t>(step);
        } else if (step == 0 || errno != EINTR) {
            cause = step == 0 ? EIO : errno;
        }
    }
    if (cause == 0 && fsync(file) != 0) cause = errno;
    if (close(file) != 0 && cause == 0) cause = errno;
    if (cause == 0) return std::nullopt;
    unlink(path.c_str());
    return std::strerror(cause);
}

}  // namespace quendral
