#include "shots.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "failure.hpp"
#include "platform/host/capture.hpp"
#include "platform/host/png.hpp"
#include "platform/scene/scene.hpp"
#include "rig.hpp"

namespace quendral {

namespace {

constexpr int shotWidth = 540;
constexpr int shotHeight = 960;
constexpr int timedFrames = 5;

void save(const std::filesystem::path& path, const Bitmap& picture) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    if (const auto reason = writePng(path, picture)) fail("cannot write {}: {}", path.string(), *reason);
}

std::string fileWord(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return text;
}

/// From one end of the range to the other, with no gap between the views.
std::vector<double> yawsAround(const Camera& camera, const YawRange& range) {
    const double across = 2 * glm::degrees(std::atan(camera.halfView().x));
    const double span = std::min(range.high - range.low, 360 - across);
    const int steps = static_cast<int>(std::ceil(span / across));
    std::vector<double> yaws;
    for (int i = 0; i <= steps; ++i) yaws.push_back(range.low + span * i / steps);
    return yaws;
}

Bitmap stripOf(const Camera& camera, const std::vector<double>& yaws) {
    constexpr int width = shotWidth / 2;
    constexpr int height = shotHeight / 2;
    const int views = static_cast<int>(yaws.size());
    Bitmap strip(width * views, height);
    for (int i = 0; i < views; ++i) {
        const Glance glance(yaws[i]);
        const Bitmap view = captureCamera(camera, width, height);
        for (int y = 0; y < height; ++y) std::copy_n(view.at(0, y), width * 4, strip.at(i * width, y));
    }
    return strip;
}

}  // namespace

void saveScreen(const std::string& path) { save(path, captureScreen(shotWidth, shotHeight)); }

void ArrivalShots::afterFrame() {
    const std::optional<Place> rest = rests_.afterFrame();
    if (!rest) return;
    const std::string place = fileWord(rest->scene) + "-" + fileWord(rest->viewpoint);

    const std::string stem = fmt::format("{}/{:03}-{}", folder_, rests_.count(), place);
    saveScreen(stem + ".png");
    if (timed_) timeView(place);

    const Camera* camera = viewCamera();
    const std::optional<YawRange> range = yawRange();
    if (!camera || !range) return;
    const std::vector<double> yaws = yawsAround(*camera, *range);
    save(stem + "-around.png", stripOf(*camera, yaws));
    if (!timed_) return;
    for (const double yaw : yaws) {
        const Glance glance(yaw);
        timeView(place);
    }
}

void ArrivalShots::timeView(const std::string& place) {
    const std::vector<double> frames = timeScreen(shotWidth, shotHeight, timedFrames);
    for (const double seconds : frames) drawing_.add(seconds);
    heaviestView_.offer(Durations(frames).percentile(50), fmt::format("{} at yaw {:.0f}", place, viewYaw()));
}

}  // namespace quendral
