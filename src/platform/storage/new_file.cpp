#include "platform/storage/new_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace quendral {
namespace {

/// Gives 0, or the cause of the failure.
int writeAll(int file, std::string_view bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
        if (step > 0) {
            written += static_cast<std::size_t>(step);
        } else if (step == 0 || errno != EINTR) {
            return step == 0 ? EIO : errno;
        }
    }
    return 0;
}

/// Makes the file and has `fill` write it, which gives 0 or the cause of its failure.
template <class Fill> std::optional<std::string> makeNewFile(const std::string& path, const Fill& fill) {
    // With O_EXCL a link in the file's place is not followed: it makes the call fail.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) return std::strerror(errno);
    int cause = fill(file);
    if (cause == 0 && fsync(file) != 0) cause = errno;
    if (close(file) != 0 && cause == 0) cause = errno;
    if (cause == 0) return std::nullopt;
    unlink(path.c_str());
    return std::strerror(cause);
}

}  // namespace

std::optional<std::string> writeNewFile(const std::string& path, std::string_view bytes) {
    return makeNewFile(path, [bytes](int file) { return writeAll(file, bytes); });
}

std::optional<std::string> copyToNewFile(const std::string& from, const std::string& path) {
    const int source = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return std::strerror(errno);
    const auto failure = makeNewFile(path, [source](int file) {
        std::array<char, 1 << 16> buffer;
        for (ssize_t got = 0; (got = read(source, buffer.data(), buffer.size())) != 0;) {
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return errno;
            if (const int cause = writeAll(file, {buffer.data(), static_cast<std::size_t>(got)})) return cause;
        }
        return 0;
    });
    close(source);
    return failure;
}

}  // namespace quendral
