// A small world in a temporary folder, with an Engine running on it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/engine.hpp"
#include "platform/scene/letters.hpp"
#include "platform/scene/scene.hpp"
#include "platform/storage/temporary_folder.hpp"

namespace quendral {

class World {
public:
    using Files = std::map<std::string, std::string>;  ///< Contents by path within the world folder.

    /// No scene is loaded; objects can be made by hand.
    World();
    /// Loads `sceneText` as main.yaml, which is scene 0 unless the files bring their own scenes.yaml.
    explicit World(const std::string& sceneText, const Files& files = {});
    /// Fails the test over faults that it did not take.
    ~World();

    void step(int frames = 1);
    void wait(double duration);
    /// A new Engine on the same folders, as at a new start of the game.
    void restart();

    std::vector<std::string> takeFaults();

    /// Why that world does not load; empty if it does.
    static std::string refusal(const std::string& sceneText, const Files& files = {});

private:
    void startEngine();

    TemporaryFolder worldFolder_;
    TemporaryFolder dataFolder_;
    bool hasScene_ = false;
    std::vector<std::string> faults_;
    std::unique_ptr<Engine> engine_;
};

/// What a player or a program may leave under the name of one of the game's files, as the game names it.
inline constexpr const char* oddFileKinds[] = {"a folder", "a FIFO", "a socket", "a device"};
/// Puts one of those at the path; a device by a link to one.
void plantOddFile(const std::string& path, std::string_view kind);

/// For EXPECT_THAT on vectors.
MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-6; }

}  // namespace quendral
