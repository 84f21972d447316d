#include "aids/photo/memory_tracker.hpp"

#include <algorithm>

#include "aids/photo/photo_state.hpp"
#include "aids/photo/screenshot_preview.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/text.hpp"

namespace quendral {
namespace {

constexpr int memoryPerPicture = 30;

/// By the number of pictures.
constexpr Vec2 redAndGreen[mostPictures + 1] = {{0, 1},    {0.4, 1},  {0.4, 1},  {0.56, 1}, {1, 1},
                                                {1, 0.76}, {1, 0.67}, {1, 0.32}, {1, 0.16}, {1, 0}};

}  // namespace

void AdvCameraMemoryTracker::ColorChange() {
    // More pictures than the memory holds can only have come from outside the game; the memory is full all the same.
    const auto count = std::min(std::ssize(ScreenshotPreview::files), std::ptrdiff_t{mostPictures});
    if (!text) return;
    text->text = std::to_string(count * memoryPerPicture) + " / " + std::to_string(mostPictures * memoryPerPicture);
    text->color = {redAndGreen[count], 0, 1};
}

void AdvCameraMemoryTracker::onFirstFrame() {
    text = object().get<Text>();
    ColorChange();
}

REGISTER(AdvCameraMemoryTracker) { type.operation("ColorChange", AdvCameraMemoryTracker::ColorChange); }

}  // namespace quendral
