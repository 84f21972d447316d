// The `$name` and `$(expression)` of the world files.
#pragma once

#include <string>

#include "platform/scene/value.hpp"

namespace quendral {

class Variables;

/// A text that is a single `$name` or `$(expression)` gives a value of any type; in another they are spliced in.
/// Each distinct text is parsed once.
Value evaluate(const std::string& text, Origin origin, Variables& variables);

}  // namespace quendral
