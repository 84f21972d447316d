// The player's pictures: the PNG files in the data folder's "ScreenShots". A picture is known by its path.
#pragma once

#include <string>
#include <vector>

#include "platform/drawing/bitmap.hpp"

namespace quendral {

class Camera;

/// Oldest first. Makes the folder if it is missing; one that cannot be read holds nothing.
std::vector<std::string> listPhotos();

/// Opaque; a placeholder for a broken file and null for a missing one. A larger picture is shrunk to fit within
/// that many pixels as it is read. Decodes only what nobody holds already.
SharedBitmap loadPhoto(const std::string& path, int widest = 4096, int tallest = 4096);

enum class PhotoTaken { yes, no, diskFull };

// These log the reason when they fail.

/// Writes what the camera sees into a new file, whole or not at all. Tells apart a failure on a disk too full for it.
[[nodiscard]] PhotoTaken takePhoto(const Camera& camera);
/// Gives false when it fails.
[[nodiscard]] bool deletePhoto(const std::string& path);

}  // namespace quendral
