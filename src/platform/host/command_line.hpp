// What both programs check in their command lines, and how they quote it back.
#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

/// Refuses an empty name, as from an unset variable, rather than take it for the default, and one that the system
/// would refuse at its first use, such as one too long, which is named in part.
inline CLI::Validator usableName(std::string kind) {
    return CLI::Validator(
        [kind](std::string& name) -> std::string {
            if (name.empty()) return "an empty name is no " + kind;
            std::error_code error;
            [[maybe_unused]] const auto status = std::filesystem::status(name, error);
            if (error == std::errc::filename_too_long) {
                return excerpt(name) + ": the name is longer than the system allows; name another";
            }
            return "";
        },
        "");
}

/// Each argument is quoted back as shortly as the refusals of the world quote what they found.
inline void quoteArgumentsShortly(CLI::App& app, int argc, char** argv) {
    app.failure_message([argc, argv](const CLI::App* failed, const CLI::Error& error) {
        std::string message = CLI::FailureMessage::help(failed, error);
        for (int index = 1; index < argc; ++index) {
            const std::string argument = argv[index], quoted = excerpt(argument);
            if (quoted == argument) continue;
            for (std::size_t at = 0; (at = message.find(argument, at)) != std::string::npos; at += quoted.size()) {
                message.replace(at, argument.size(), quoted);
            }
        }
        return message;
    });
}

}  // namespace quendral
