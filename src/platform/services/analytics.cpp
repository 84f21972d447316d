// A local analytics client: each event is a line of analytics.log in the data folder.
#include "platform/services/analytics.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <utility>

#include "platform/services/reported.hpp"
#include "platform/storage/plain_file.hpp"

namespace quendral {
namespace {

/// A FIFO or anything else that is not a plain file in the log's place is refused, and the reason given.
int openLog(std::string& reason) {
    const std::filesystem::path folder = engine().options().dataFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        reason = folder.string() + ": " + error.message();
        return -1;
    }
    return openPlainFile(folder / "analytics.log", O_WRONLY | O_APPEND | O_CREAT, 0644, reason);
}

void append(std::string_view line) {
    std::string reason;
    const int log = openLog(reason);
    if (log < 0) return;
    const std::time_t now = std::time(nullptr);
    const std::string text =
        (std::ostringstream() << std::put_time(std::gmtime(&now), "%FT%TZ") << ' ' << line << '\n').str();
    // A line this short goes in one write, or the log is full, and an event that is not kept harms nobody.
    [[maybe_unused]] const ssize_t written = write(log, text.data(), text.size());
    close(log);
}

}  // namespace

void Analytics::initialise(const std::function<void()>& onDone, std::function<void(bool)> onGameShown) {
    onGameShown_ = std::move(onGameShown);
    std::string reason;
    const int log = openLog(reason);
    initialised_ = log >= 0;
    if (initialised_) {
        close(log);
    } else if (std::exchange(refusal_, reason) != reason) {
        // Each scene tries again; the player needs to hear why only once.
        logLine("No analytics events are kept: " + reason);
    }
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
