/*
 * Keeps one table from class names to the functions that make state hooks, filled by `define` and
 * read by `make`.
 */
#include "platform/animation/state_hook.hpp"

#include <map>
#include <stdexcept>
#include <string>

namespace quendral {
namespace {

// A local static is built at its first use, so registrations run by static initialisers elsewhere
// find the map ready.
auto& makers() {
    static std::map<std::string, std::function<std::unique_ptr<StateHook>()>, std::less<>> byName;
    return byName;
}

}  // namespace

bool StateHook::define(std::string_view name, std::function<std::unique_ptr<StateHook>()> make) {
    if (!makers().emplace(name, std::move(make)).second) {
        throw std::logic_error("the state hook " + std::string(name) + " is defined twice");
    }
    return true;
}

std::unique_ptr<StateHook> StateHook::make(std::string_view name) {
    const auto found = makers().find(name);
    return found == makers().end() ? nullptr : found->second();
}

}  // namespace quendral
