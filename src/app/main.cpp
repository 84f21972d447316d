// quendral: the game, with a window, a loudspeaker and a finger.
#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "platform/host/command_line.hpp"
#include "platform/host/frame_clock.hpp"
#include "platform/host/heap.hpp"
#include "platform/host/loudspeaker.hpp"
#include "platform/host/window.hpp"
#include "platform/loading/project.hpp"
#include "platform/scene/value.hpp"
#include "platform/services/address.hpp"
#include "platform/services/games_service.hpp"
#include "platform/services/settings.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/store.hpp"

namespace quendral {

namespace {

using Seconds = std::chrono::duration<double>;

struct Size {
    int width = 0;
    int height = 0;
};

/// The whole text as a number, with no blank or plus sign about it.
bool readNumber(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

/// Gives the reason when it is not a size.
std::string readSize(const std::string& written, std::optional<Size>& size) {
    const std::string_view text = written;
    const std::size_t between = text.find('x');
    Size read;
    const bool whole = between != std::string_view::npos && readNumber(text.substr(0, between), read.width) &&
                       readNumber(text.substr(between + 1), read.height);
    if (!whole || std::min(read.width, read.height) < 100 || std::max(read.width, read.height) > 8192) {
        return "'" + written + "' is not WIDTHxHEIGHT with both from 100 to 8192, such as 540x960";
    }
    size = read;
    return {};
}

Window openWindow(const std::optional<Size>& size) { return size ? Window(size->width, size->height) : Window(); }

std::string systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string_view(locale).starts_with("ru") ? "Russian" : "English";
    }
    return "English";
}

void passOnMessages(Window& window) {
    for (const std::string& message : store().takeMessages()) window.tell(message);
    for (const std::string& message : gamesService().takeMessages()) window.tell(message);
}

/// A scene is not fit to be seen or heard until its first frame has restored it.
void step(Engine& game) {
    const bool wasLoading = game.loading();
    game.step();
    if (wasLoading && !game.loading()) game.step();
}

void runFrames(Engine& game, Window& window) {
    Loudspeaker loudspeaker;
    FrameClock clock;
    auto before = std::chrono::steady_clock::now();
    while (game.running()) {
        window.poll();
        const auto now = std::chrono::steady_clock::now();
        const int frames = clock.framesFor(Seconds(now - std::exchange(before, now)).count());
        for (int frame = 0; frame < frames && game.running(); ++frame) {
            step(game);
            loudspeaker.update();
        }
        // A scene that is on its way out is not worth drawing, least of all the menu that a first start skips.
        if (frames > 0 && !game.loading()) {
            window.draw();
        } else {
            std::this_thread::sleep_for(Seconds(clock.secondsToNextFrame()));
        }
        passOnMessages(window);
    }
}

void play(EngineOptions options, const std::optional<Size>& size) {
    Window window = openWindow(size);
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    Engine game(options);
    // Both are opened at their first use, which should not be in the middle of play.
    settings();
    store();
    setAddressOpener(openOutside);
    window.poll();
    game.loadSceneNow(0);
    runFrames(game, window);
}

}  // namespace

}  // namespace quendral

// A mistake in the options is for whoever wrote them, in a terminal; one that stops the game at its start is also for
// a player who started it from the desktop and would otherwise see the window vanish without a word.
int main(int argc, char** argv) {
    quendral::prepareHeap();
    quendral::EngineOptions options{.worldFolder = quendral::defaultWorldFolder(),
                                    .systemLanguage = quendral::systemLanguage(),
                                    .seed = std::random_device{}()};
    std::optional<quendral::Size> size;
    CLI::App app("Quendral, a puzzle adventure.", "quendral");
    app.add_option("--data", options.dataFolder, "The folder for progress and photos")
        ->type_name("DIR")
        ->check(quendral::usableName("folder"));
    app.add_option("--world", options.worldFolder, "The world folder")
        ->type_name("DIR")
        ->check(quendral::usableName("folder"));
    std::string sizeText;
    app.add_option("--size", sizeText, "The window's size, such as 540x960")
        ->type_name("WxH")
        ->check(CLI::Validator([&](std::string& written) { return quendral::readSize(written, size); }, ""));
    quendral::quoteArgumentsShortly(app, argc, argv);
    CLI11_PARSE(app, argc, argv);
    try {
        quendral::play(options, size);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quendral: " << error.what() << '\n';
        quendral::tellAtExit(error.what());
        return EXIT_FAILURE;
    }
}
