// A local analytics client: each event is a line of analytics.log in the data folder.
#include "platform/services/analytics.hpp"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>

#include "platform/services/reported.hpp"

namespace quendral {
namespace {

std::ofstream openLog() {
    const std::filesystem::path folder = engine().options().dataFolder;
    std::ofstream log;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) log.open(folder / "analytics.log", std::ios::app);
    return log;
}

void append(std::string_view line) {
    const std::time_t now = std::time(nullptr);
    openLog() << std::put_time(std::gmtime(&now), "%FT%TZ") << ' ' << line << '\n';
}

}  // namespace

void Analytics::initialise(const std::function<void()>& onDone, std::function<void(bool)> onGameShown) {
    onGameShown_ = std::move(onGameShown);
    initialised_ = openLog().is_open();
    onDone();
}

void Analytics::activateApplication() {
    if (initialised_) append("Activated");
}

void Analytics::logEvent(std::string_view name) {
    reported().emplace_back(name);
    if (initialised_) append(name);
}

void Analytics::setGameShown(bool shown) {
    if (onGameShown_) onGameShown_(shown);
}

Analytics& analytics() { return engine().system<Analytics>(); }

}  // namespace quendral
