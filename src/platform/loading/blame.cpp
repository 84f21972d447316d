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
    for (int shown = 0; site && shown < mostSitesShown; site = site->outer.get(), ++shown) {
        message += "\n  in " + site->what + " at " + placeOf(site->origin);
    }
    throw BadValue(placed ? Origin{} : origin, message);
}

}  // namespace quendral
