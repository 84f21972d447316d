// Writing a file that nobody can redirect: the folders are the player's, and anything may have been put in them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendral {

/// Makes the file, which must not exist yet, not even as a link, and writes all of it durably. Gives the reason when
/// it fails, and then leaves nothing of its own behind.
[[nodiscard]] std::optional<std::string> writeNewFile(const std::string& path, std::string_view bytes);
/// The same with what the file `from` holds, a piece at a time, so that its size costs no memory.
[[nodiscard]] std::optional<std::string> copyToNewFile(const std::string& from, const std::string& path);

}  // namespace quendral
