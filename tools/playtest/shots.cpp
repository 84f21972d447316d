#include "shots.hpp"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <glm/trigonometric.hpp>

#include "failure.hpp"
#include "platform/host/capture.hpp"
#include "platform/host/png.hpp"
#include "platform/scene/scene.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

constexpr int shotWidth = 540;
constexpr int shotHeight = 960;

void save(const std::filesystem::path& path, const Bitmap& picture) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (const auto reason = writePng(path, picture)) fail("cannot write {}: {}", path.string(), *reason);
}

std::string fileWord(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return text;
}

/// Views side by side, from one end of the range to the other, with no gap between them.
Bitmap stripAround(const Camera& camera, const YawRange& range) {
    constexpr int width = shotWidth / 2;
    constexpr int height = shotHeight / 2;
    const double across = 2 * glm::degrees(std::atan(camera.halfView().x));
    const double span = std::min(range.high - range.low, 360 - across);
    const int views = static_cast<int>(std::ceil(span / across)) + 1;
    Bitmap strip(width * views, height);
    for (int i = 0; i < views; ++i) {
        const Glance glance(range.low + span * i / (views - 1));
        const Bitmap view = captureCamera(camera, width, height);
        for (int y = 0; y < height; ++y) std::copy_n(view.at(0, y), width * 4, strip.at(i * width, y));
    }
    return strip;
}

}  // namespace

void saveScreen(const std::string& path) { save(path, captureScreen(shotWidth, shotHeight)); }

void ArrivalShots::afterFrame() {
    const std::string place = fileWord(scene().name()) + "-" + fileWord(viewpoint());
    quietFrames_ = !visited_.contains(place) && whatIsGoingOn().empty() ? quietFrames_ + 1 : 0;
    if (quietFrames_ < settledFrames) return;
    visited_.insert(place);

    const std::string stem = fmt::format("{}/{:03}-{}", folder_, visited_.size(), place);
    const Stopwatch watch;
    const Bitmap screen = captureScreen(shotWidth, shotHeight);
    drawing_.add(watch);
    save(stem + ".png", screen);

    const Camera* camera = viewCamera();
    if (const auto range = yawRange(); range && camera) save(stem + "-around.png", stripAround(*camera, *range));
}

}  // namespace quendral
