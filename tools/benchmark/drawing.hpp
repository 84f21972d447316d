// Measures the drawing of a crowded scene with an interface.
#pragma once

#include <string>

namespace quendral {

/// Writes its world into that folder.
void measureDrawing(const std::string& folder);

}  // namespace quendral
