// Opening the game's files in the player's folders, where anything may stand under their names: a folder, a socket,
// a device, or a FIFO that an open would wait on for ever.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace quendral {

/// What stands at the path when it is not a plain file: "a folder", "a FIFO", "a socket", "a device" or, where links
/// are not followed, "a link". Nothing when it is a plain file or when nothing is there.
std::optional<std::string> oddFileAt(const std::string& path, bool followLinks = true);
/// "a link to nothing" or "a link that leads back to itself" where a link leads to no file, yet.
std::optional<std::string> brokenLinkAt(const std::string& path);
/// Tells the player what is wrong and what to do, for what oddFileAt or brokenLinkAt found.
std::string oddFileRefusal(const std::string& path, const std::string& kind);

/// Opens a plain file, following links, and makes it if the flags say O_CREAT. Never waits: anything but a plain file
/// is refused. Gives the descriptor, or -1 and the reason.
int openPlainFile(const std::string& path, int flags, mode_t mode, std::string& reason);

}  // namespace quendral
