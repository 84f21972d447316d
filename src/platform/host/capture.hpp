// Pictures of the scene, drawn off screen. They need no display.
#pragma once

#include <vector>

#include "platform/drawing/bitmap.hpp"

namespace quendral {

class Camera;

/// The screen as the player sees it. Throws std::runtime_error where there is no OpenGL ES.
Bitmap captureScreen(int width, int height);
/// What one camera sees, filling the picture, without the interface.
Bitmap captureCamera(const Camera& camera, int width, int height);
/// The seconds that each of so many frames of the screen takes to its last pixel, after one that is not counted
/// because it makes the shaders and paints the pictures.
std::vector<double> timeScreen(int width, int height, int frames);

}  // namespace quendral
