// playtest: plays the game from a Lua script, without a display and as fast as it can.
#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>

#include "platform/host/command_line.hpp"
#include "platform/host/heap.hpp"
#include "platform/loading/project.hpp"
#include "platform/scene/value.hpp"
#include "platform/storage/temporary_folder.hpp"
#include "script.hpp"
#include "session.hpp"

namespace quendral {

namespace {

void describeOptions(CLI::App& app, PlaytestOptions& options) {
    app.add_option("--data", options.dataFolder, "The data folder; by default a fresh temporary one")
        ->check(usableName("folder"));
    app.add_option("--world", options.worldFolder, "The world folder")->check(usableName("folder"));
    // A sign, a fraction or a number too large for a seed would otherwise be wrapped or cut without a word.
    const auto whole = [](std::string& seed) {
        unsigned long number = 0;
        const auto [end, error] = std::from_chars(seed.data(), seed.data() + seed.size(), number);
        if (error == std::errc{} && end == seed.data() + seed.size()) return std::string{};
        return fmt::format("a seed is a whole number from 0 to {}, not \"{}\"", ULONG_MAX, excerpt(seed));
    };
    app.add_option("--seed", options.seed, "Seeds the game's random numbers")->check(CLI::Validator(whole, "N"));
    app.add_flag("--taps-only", options.tapsOnly, "Leaves out the commands that arrange things");
    // Checked before the first shot, which may come long after the start.
    const auto folderOrNothing = [](std::string& folder) -> std::string {
        std::error_code error;
        const auto status = std::filesystem::status(folder, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
            return excerpt(folder) + ": that is no folder";
        return "";
    };
    app.add_option("--shots", options.shotsFolder, "Writes a picture here at each first arrival at a viewpoint")
        ->check(usableName("folder"))
        ->check(CLI::Validator(folderOrNothing, ""));
    app.add_flag("--timing", options.timing, "Ends with how long things took");
    app.add_option("script", options.script, "The Lua script")->required()->check(usableName("file"));
    app.add_option("arguments", options.arguments, "The script's arguments");
    app.positionals_at_end();
}

int play(PlaytestOptions options) {
    if (options.dataFolder.empty()) {
        // Static, so that it also goes when the script calls os.exit.
        static const TemporaryFolder data;
        options.dataFolder = data.path();
    }
    Session session(options);
    const std::optional<std::string> failure = runScript(session);
    if (options.timing) session.printTiming();
    if (failure) std::cerr << *failure << '\n';
    return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

}  // namespace quendral

int main(int argc, char** argv) try {
    quendral::prepareHeap();
    quendral::PlaytestOptions options{.program = argv[0], .worldFolder = quendral::defaultWorldFolder()};
    CLI::App app("Plays Quendral from a Lua script.", "playtest");
    quendral::describeOptions(app, options);
    quendral::quoteArgumentsShortly(app, argc, argv);
    CLI11_PARSE(app, argc, argv);
    return quendral::play(options);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}
