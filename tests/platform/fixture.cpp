#include "fixture.hpp"

#include <cmath>

namespace quendral {

World::World() { startEngine(); }

World::World(const std::string& sceneText, const Files& files) : hasScene_(true) {
    worldFolder_.write("scenes.yaml", "- {name: Main, file: main.yaml}\n");
    worldFolder_.write("main.yaml", sceneText);
    for (const auto& [file, contents] : files) worldFolder_.write(file, contents);
    startEngine();
}

World::~World() { EXPECT_THAT(faults_, testing::IsEmpty()); }

void World::startEngine() {
    engine_ = std::make_unique<Engine>(
        EngineOptions{.worldFolder = worldFolder_.path(),
                      .dataFolder = dataFolder_.path(),
                      .onFault = [this](const std::string& what) { faults_.push_back(what); }});
    if (hasScene_) engine_->loadSceneNow(0);
}

void World::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->step();
}

void World::wait(double duration) { step(static_cast<int>(std::lround(duration / frameSeconds))); }

void World::restart() {
    engine_.reset();
    startEngine();
}

std::vector<std::string> World::takeFaults() { return std::exchange(faults_, {}); }

std::string World::refusal(const std::string& sceneText, const Files& files) {
    try {
        const World world(sceneText, files);
    } catch (const BadValue& error) {
        return error.what();
    }
    return "";
}

}  // namespace quendral
