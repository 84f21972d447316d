// Measures a load and an idle step on a generated scene, and whether idle objects add to the step; then drawing.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "drawing.hpp"
#include "platform/host/heap.hpp"
#include "platform/scene/engine.hpp"
#include "stopwatch.hpp"

namespace quendral {
namespace {

constexpr int objects = 5000;
constexpr int animators = 400;
// A bound on the index, not a count on top of the animators: things 0 to 399 get a collider and an
// animator, 400 to 599 a collider alone, and 600 to 649 a trigger.
constexpr int colliders = 600;
constexpr int triggers = 50;
constexpr int objectsInZone = 100;

// Nothing here sets pressed, so the animators stay in Idle while the steps are timed.
constexpr const char* animatorText =
    "Animator: {parameters: {pressed: false}, states: {Idle: {to: {Press: pressed}}, "
    "Press: {tracks: {scaleZ: {0: 1, 0.4: 0.5}}, to: {Release: end and not pressed}}, "
    "Release: {clip: Press, speed: -1, then: Idle}}}";

// The bounds do not grow with the world, so the larger world adds only plain boxes, and the
// difference between the two idle steps is what those boxes cost.
std::string componentsOf(int index) {
    if (index < animators) return fmt::format(", Collider: {{}}, {}", animatorText);
    if (index < colliders) return ", Collider: {}";
    // A box of 7 overlaps its neighbours, which stand 5 apart.
    if (index < colliders + triggers) return ", Collider: {box: [7, 7, 7], trigger: true, group: sensors}";
    return "";
}

/// Every object is written out, which is more to read than a scene of prefabs.
void writeWorld(const std::filesystem::path& folder, int objectCount) {
    std::ofstream(folder / "scenes.yaml") << "- {name: Benchmark, file: scene.yaml}\n";
    std::ofstream file(folder / "scene.yaml");
    file << "- {name: Eye, Camera: {main: true}}\n";
    for (int index = 0; index < objectCount; ++index) {
        if (index % objectsInZone == 0) file << fmt::format("- name: Zone{}\n  children:\n", index / objectsInZone);
        // Thing1234 falls in Zone12, at x 34 * 5 = 170 and z 12 * 5 = 60, with yaw 154.
        file << fmt::format("    - {{name: Thing{}, at: [{}, 0, {}], yaw: {}, box: [1, 2, 1]{}}}\n", index,
                            index % objectsInZone * 5, index / objectsInZone * 5, index % 360, componentsOf(index));
    }
}

// One step may be too short to time well by itself, so each of the 101 samples covers 100 steps,
// and the middle sample is divided by 100.
double medianStep(Engine& running) {
    constexpr int framesInSample = 100;
    std::vector<double> samples(101);
    for (double& sample : samples) {
        sample = secondsFor([&] {
            for (int frame = 0; frame < framesInSample; ++frame) running.step();
        });
    }
    std::ranges::sort(samples);
    return samples[samples.size() / 2] / framesInSample;
}

void measure(const std::filesystem::path& folder, int objectCount) {
    std::filesystem::create_directories(folder);
    writeWorld(folder, objectCount);
    Engine running({.worldFolder = folder, .dataFolder = folder / "data"});
    const double firstLoad = secondsFor([&] { running.loadSceneNow(0); });
    const double reload = secondsFor([&] { running.loadSceneNow(0); });
    const double firstStep = secondsFor([&] { running.step(); });
    fmt::print("{} objects: load {:.1f} ms, reload {:.1f} ms, first step {:.1f} ms, idle step {:.2f} us\n", objectCount,
               firstLoad * 1e3, reload * 1e3, firstStep * 1e3, medianStep(running) * 1e6);
}

}  // namespace
}  // namespace quendral

int main() {
    using namespace quendral;
    prepareHeap();
    // mkdtemp replaces the six X in place, so the name must end in them and be held in a writable
    // string.
    std::string folder = std::filesystem::temp_directory_path() / "quendral-benchmark-XXXXXX";
    if (!mkdtemp(folder.data())) {
        logLine("cannot make " + folder);
        return EXIT_FAILURE;
    }
    fmt::print("{} animators, {} colliders, {} triggers\n", animators, colliders, triggers);
    int status = EXIT_SUCCESS;
    try {
        for (const int count : {objects, 10 * objects}) measure(folder + "/" + std::to_string(count), count);
        measureDrawing(folder + "/drawing");
    } catch (const std::exception& error) {
        logLine(error.what());
        status = EXIT_FAILURE;
    }
    // Reached after a failed measurement too; by then each engine, being local to its measurement,
    // is gone.
    std::filesystem::remove_all(folder);
    return status;
}
