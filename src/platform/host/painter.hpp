// Draws the scene through its cameras into the bound frame buffer.
#pragma once

namespace quendral {

class Camera;
class Gpu;

/// In real pixels from the bottom left corner.
struct PixelRect {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

/// Every camera with its interface; black outside the rectangle.
void paintScreen(Gpu& gpu, const PixelRect& screen);
/// One camera without the interface. The picture is as wide as the camera's view.
void paintCamera(Gpu& gpu, const Camera& camera, const PixelRect& picture);

}  // namespace quendral
