// PNG files.
#pragma once

#include <optional>
#include <string>

#include "platform/drawing/bitmap.hpp"

namespace quendral {

/// A file that is missing, broken or too large gives a small crossed-out placeholder. A larger picture is shrunk to
/// fit within that size as it is read, so it never takes more memory than the smaller one.
Bitmap readPng(const std::string& path, int widest = 4096, int tallest = 4096);

/// Writes the whole file or leaves the path as it was. Gives the reason when it fails.
[[nodiscard]] std::optional<std::string> writePng(const std::string& path, const Bitmap& bitmap);

}  // namespace quendral
