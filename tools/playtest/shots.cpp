/*
 * Turns what the game shows into PNG files and, if asked, into drawing times. A requested shot has
 * its name checked and resolved to a path before it is saved. An arrival instead builds its own
 * file name from a running count and the place, saves the screen, then turns the camera through
 * its yaw range for a strip of views side by side. Timing runs over the same directions and adds
 * to the totals that the class keeps between frames. Failures to write end in fail().
 */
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

namespace fs = std::filesystem;

void save(const fs::path& path, const Bitmap& picture) {
    if (const auto reason = writePng(path, picture)) fail("{}", *reason);
}

/// Under --taps-only a shot goes into the folder given for shots, which a name counts from, and nowhere else.
fs::path withinShots(const std::string& name, const std::string& shotsFolder) {
    if (shotsFolder.empty()) fail("no folder for shots was given; start with --shots DIR");
    fs::create_directories(shotsFolder);
    const fs::path folder = fs::canonical(shotsFolder);
    // Links and ".." are resolved before the comparison, though the file itself need not exist
    // yet. An absolute name replaces the folder here, so it must pass the same test.
    const fs::path path = fs::weakly_canonical(folder / name);
    // Compared part by part, not letter by letter: for the folder /a/shots, the path
    // /a/shots2/x.png differs at its second name and is refused.
    const auto [inFolder, inPath] = std::ranges::mismatch(folder, path);
    if (inFolder != folder.end() || inPath == path.end() || !path.has_filename()) {
        fail("{} is not a file in the folder for shots, {}", excerpt(name), excerpt(folder.string()));
    }
    return path;
}

fs::path shotFile(const std::string& name, const PlaytestOptions& options) {
    if (name.empty()) fail("an empty name is no file");
    std::error_code error;
    // Only the error matters: a file that does not exist yet passes.
    [[maybe_unused]] const auto status = fs::status(name, error);
    if (error == std::errc::filename_too_long)
        fail("cannot write {}: the name is longer than the system allows", excerpt(name));
    const fs::path path = options.tapsOnly ? withinShots(name, options.shotsFolder) : fs::path(name);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!fs::is_directory(folder))
        fail("cannot write {}: there is no folder {}", excerpt(name), excerpt(folder.string()));
    return path;
}

std::string fileWord(std::string text) {
    // The letter is taken as unsigned because isalnum is undefined for negative values. "Hall
    // 2/door" becomes "Hall_2_door", so a slash in a name cannot add a folder to the path.
    std::ranges::replace_if(
        text, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return text;
}

/// From one end of the range to the other, with no gap between the views.
std::vector<double> yawsAround(const Camera& camera, const YawRange& range) {
    const double across = 2 * glm::degrees(std::atan(camera.halfView().x));
    // A full circle stops one view short, where the last view meets the first. With views 40
    // degrees across, 0 to 360 gives a span of 320 and nine yaws, 0 to 320; -90 to 90 gives six,
    // 36 apart, which overlap slightly.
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
        // Named so that it lasts until the view is captured; an unnamed temporary would end before
        // that.
        const Glance glance(yaws[i]);
        const Bitmap view = captureCamera(camera, width, height);
        for (int y = 0; y < height; ++y) std::copy_n(view.at(0, y), width * 4, strip.at(i * width, y));
    }
    return strip;
}

}  // namespace

void saveScreen(const std::string& name, const PlaytestOptions& options) {
    save(shotFile(name, options), captureScreen(shotWidth, shotHeight));
}

void ArrivalShots::afterFrame() {
    const std::optional<Place> rest = rests_.afterFrame();
    if (!rest) return;
    const std::string place = fileWord(rest->scene) + "-" + fileWord(rest->viewpoint);

    fs::create_directories(folder_);
    const std::string stem = fmt::format("{}/{:03}-{}", folder_, rests_.count(), place);
    save(stem + ".png", captureScreen(shotWidth, shotHeight));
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
    // The median keeps one slow frame of the five from making a view the heaviest, while drawing_
    // still counts all five.
    heaviestView_.offer(Durations(frames).percentile(50), fmt::format("{} at yaw {:.0f}", place, viewYaw()));
}

}  // namespace quendral
