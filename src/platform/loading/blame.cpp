// Tells a mistake's reader where to look.
#include "platform/loading/blame.hpp"

namespace quendral {
namespace {

constexpr int mostSitesShown = 8;

bool namesPlace(std::string_view message) {
    return message.substr(0, message.find(": ")).find(".yaml:") != std::string_view::npos;
}

}  // namespace

std::string placeOf(Origin origin) {
    return origin.file ? *origin.file + ":" + std::to_string(origin.line) : "an unknown place";
}

void blame(const std::exception& error, Origin origin, const Site* site) {
    std::string message = error.what();
    const bool placed = namesPlace(message);
    // Each level of a deep chain blames again: the innermost places are the ones worth reading.
    int shown = 0;
    for (std::size_t at = message.find("\n  in "); at != std::string::npos; at = message.find("\n  in ", at + 1)) {
        ++shown;
    }
    for (; site && shown < mostSitesShown; site = site->outer.get(), ++shown) {
        message += "\n  in " + site->what + " at " + placeOf(site->origin);
    }
    throw BadValue(placed ? Origin{} : origin, message);
}

}  // namespace quendral
