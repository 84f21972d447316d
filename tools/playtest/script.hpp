// Runs the Lua script.
#pragma once

#include <optional>
#include <string>

namespace quendral {

class Session;

/// Gives the report of its failure, if it fails.
std::optional<std::string> runScript(Session& session);

}  // namespace quendral
