// quendral: the game, with a window, a loudspeaker and a finger.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "platform/host/frame_clock.hpp"
#include "platform/host/heap.hpp"
#include "platform/host/loudspeaker.hpp"
#include "platform/host/window.hpp"
#include "platform/loading/project.hpp"
#include "platform/services/address.hpp"
#include "platform/services/settings.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/storage/store.hpp"

namespace quendral {

namespace {

using Seconds = std::chrono::duration<double>;

Window openWindow(const std::optional<std::string>& size) {
    if (!size) return {};
    std::istringstream text(*size);
    int width = 0;
    int height = 0;
    char between = 0;
    text >> width >> between >> height;
    if (text.fail() || !text.eof() || between != 'x' || std::min(width, height) < 100 ||
        std::max(width, height) > 8192) {
        throw std::runtime_error("--size: '" + *size +
                                 "' is not WIDTHxHEIGHT with both from 100 to 8192, such as 540x960");
    }
    return {width, height};
}

std::string systemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string_view(locale).starts_with("ru") ? "Russian" : "English";
    }
    return "English";
}

void passOnMessages(Window& window) {
    for (const std::string& message : store().takeMessages()) window.tell(message);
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

void play(EngineOptions options, const std::optional<std::string>& size) {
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

int main(int argc, char** argv) try {
    quendral::prepareHeap();
    quendral::EngineOptions options{.worldFolder = quendral::defaultWorldFolder(),
                                    .systemLanguage = quendral::systemLanguage(),
                                    .seed = std::random_device{}()};
    std::optional<std::string> size;
    CLI::App app("Quendral, a puzzle adventure.", "quendral");
    app.add_option("--data", options.dataFolder, "The folder for progress and photos")->type_name("DIR");
    app.add_option("--world", options.worldFolder, "The world folder")->type_name("DIR");
    app.add_option("--size", size, "The window's size, such as 540x960")->type_name("WxH");
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);
    quendral::play(options, size);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "quendral: " << error.what() << '\n';
    return EXIT_FAILURE;
}
