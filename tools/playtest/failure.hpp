// Ends a script's call with a reason, and the wording that reasons share.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "platform/scene/object.hpp"

namespace quendral {

template <class... Args> [[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(arguments)...));
}

std::string describe(const Vec3& point);
/// Its name, or for nameless scenery its shape and what it belongs to; then where it is.
std::string describe(const Object& object);

}  // namespace quendral
