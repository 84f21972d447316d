/*
 * Times how long a crowded scene takes to draw and prints the median and the best. The scene is a
 * YAML text that sets 1000 shapes, a light, particles and a small canvas before one camera.
 * measureDrawing writes it out as a world of one scene, has an engine load and step it, and takes
 * the samples while that engine is still alive.
 */
#include "drawing.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/drawing/renderer.hpp"
#include "platform/host/capture.hpp"
#include "platform/scene/camera.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

namespace {

constexpr int width = 540;
constexpr int height = 960;

/// The things stand in 40 rows of 25 that fan out to fill the view.
constexpr const char* sceneText = R"yaml(
- Environment: {sky: {color: "#3a78c9", color2: "#9cc4e8", pattern: clouds, glow: 1}}
- {box: [600, 2, 600], at: [0, -1, 0], material: {color: "#7ba84a", pattern: grass, edges: 0}}
- {at: [0, 6, 60], Light: {}}
- {at: [0, 3, 40], Particles: {rate: 30, life: 2, prewarm: true}}
- each: 1000
  let:
    depth: $(30 + 4 * floor(i / 25))
    shapes: [box, rock, cylinder, box, sphere, cone, box, gem, wedge, arch, box]
    patterns: [bricks, rock, planks, metal, none, panels, leaves]
  do:
    - at: ["$((i % 25 - 12) * depth / 42)", 1, $depth]
      yaw: $(i * 37)
      Renderer:
        shape: "$(shapes[i % 11])"
        size: [1.5, $(2 + 3 * noise(i))]
        material: {color: [$(noise(i + 1)), 0.6, 0.5, 1], pattern: "$(patterns[i % 7])", shine: "$(i % 7 == 3 ? 0.5 : 0)"}
- at: [0, 14, 0]
  pitch: 14
  Camera: {main: true}
  children:
    - Canvas: {}
      children:
        - {at: [0, 800, 0], Text: {text: A line of text above the scene, fontSize: 56}}
        - each: 5
          do: [{at: [$(i * 200 - 400), -820, 0], Image: {size: [170, 170], round: 30, color: "#203040c0"}}]
)yaml";

}  // namespace

void measureDrawing(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/scenes.yaml") << "- {name: Benchmark, file: scene.yaml}\n";
    // The rows run from depth 30 to 186, and each reaches 12 / 42 of its depth to either side:
    // about 8.6 at the front and 53 at the back.
    std::ofstream(folder + "/scene.yaml") << sceneText;
    Engine running({.worldFolder = folder, .dataFolder = folder + "/data"});
    running.loadSceneNow(0);
    running.step();
    std::vector<double> samples = timeScreen(width, height, 201);
    // Once sorted, 201 samples have their median at index 100, with 100 on either side, and the
    // best at index 0.
    std::ranges::sort(samples);
    const auto inView = [](const Renderer* thing) { return mainCamera()->sees(thing->object().position(), 0); };
    fmt::print("{} objects in view at {}x{}: median {:.1f} ms, best {:.1f} ms\n",
               std::ranges::count_if(Renderer::roster(), inView), width, height, samples[samples.size() / 2] * 1e3,
               samples[0] * 1e3);
}

}  // namespace quendral
