/*
 * Judges what stands at a path by its mode bits and opens it only if it is a regular file, turning
 * other kinds into words for the player.
 */
#include "platform/storage/plain_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quendral {
namespace {

std::optional<std::string> oddKind(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    // Seen only by way of lstat, since stat and fstat report on what a link leads to.
    if (S_ISLNK(mode)) return "a link";
    return "of an unknown kind";
}

}  // namespace

std::string oddFileRefusal(const std::string& path, const std::string& kind) {
    return path + " is " + kind + ", not a file. Move it out of the way and start the game again.";
}

std::optional<std::string> oddFileAt(const std::string& path, bool followLinks) {
    struct stat status {};
    if ((followLinks ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0) return std::nullopt;
    return oddKind(status.st_mode);
}

std::optional<std::string> brokenLinkAt(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) || stat(path.c_str(), &status) == 0) {
        return std::nullopt;
    }
    // The cause is still that of the stat above, the last call made when a link leads nowhere.
    return errno == ELOOP ? "a link that leads back to itself" : "a link to nothing";
}

// The look before the open spares a device from being opened; the look after it covers a change in between.
int openPlainFile(const std::string& path, int flags, mode_t mode, std::string& reason) {
    if (const auto kind = oddFileAt(path)) {
        reason = oddFileRefusal(path, *kind);
        return -1;
    }
    // Without O_NONBLOCK, a FIFO put there since the look above could hold up the open.
    const int file = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (file < 0) {
        reason = path + ": " + std::strerror(errno);
        return -1;
    }
    struct stat status {};
    // A mode of 0 matches no kind, so a file that cannot be examined is refused as one of an
    // unknown kind.
    if (fstat(file, &status) != 0) status.st_mode = 0;
    const auto kind = oddKind(status.st_mode);
    if (!kind) return file;
    close(file);
    reason = oddFileRefusal(path, *kind);
    return -1;
}

}  // namespace quendral
