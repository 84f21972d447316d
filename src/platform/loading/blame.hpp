// Tells a mistake's reader where to look.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

/// The chain of `use` and `include` entries that led to a place, innermost first.
struct Site {
    std::string what;
    Origin origin;
    std::shared_ptr<const Site> outer;
    int depth = 1;
};
using SiteChain = std::shared_ptr<const Site>;

/// Throws the error again as a BadValue: at `origin` unless it names a place itself, and with the sites.
[[noreturn]] void blame(const std::exception& error, Origin origin, const Site* site = nullptr);

template <class Work> decltype(auto) blaming(Origin origin, const Site* site, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        blame(error, origin, site);
    }
}

std::string placeOf(Origin origin);

}  // namespace quendral
