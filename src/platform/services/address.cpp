// Opens a web or store page outside the game.
#include "platform/services/address.hpp"

#include <algorithm>

#include "platform/scene/engine.hpp"
#include "platform/services/reported.hpp"

namespace quendral {
namespace {

struct Opener : System {
    std::function<void(const std::string&)> open;
};

}  // namespace

bool isOpenableAddress(std::string_view address) {
    // Bytes above ASCII fail whether char is signed or not: they are either negative or greater
    // than '~'. An empty address passes here but matches no scheme below.
    if (!std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; })) return false;
    for (const std::string_view scheme : {"http://", "https://", "market://"}) {
        if (address.starts_with(scheme)) return address.size() > scheme.size();
    }
    return false;
}

void openAddress(const std::string& address) {
    if (!isOpenableAddress(address)) return reportFault("not an http, https or market address: " + address);
    // Recorded before the opener is looked up, so the record is the same with or without one.
    reported().push_back(address);
    if (const auto& open = engine().system<Opener>().open) open(address);
}

void setAddressOpener(std::function<void(const std::string&)> opener) {
    engine().system<Opener>().open = std::move(opener);
}

}  // namespace quendral
