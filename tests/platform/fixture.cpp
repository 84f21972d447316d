/*
 * Writes a scene and its files into temporary folders, runs an Engine on them frame by frame and
 * gathers its faults, which a test has to take before the World goes. The scene loads within the
 * constructor, so one that cannot load throws from there, and refusal() turns that into its
 * message. Also plants folders, pipes, sockets and device links where a regular file would be
 * expected.
 */
#include "fixture.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace quendral {

World::World() { startEngine(); }

World::World(const std::string& sceneText, const Files& files) : hasScene_(true) {
    worldFolder_.write("scenes.yaml", "- {name: Main, file: main.yaml}\n");
    worldFolder_.write("main.yaml", sceneText);
    // Written last, so that a scenes.yaml among the files replaces the one above.
    for (const auto& [file, contents] : files) worldFolder_.write(file, contents);
    startEngine();
}

// Does not run when the constructor throws, so a refused world is not also failed for its faults.
World::~World() { EXPECT_THAT(faults_, testing::IsEmpty()); }

void World::startEngine() {
    engine_ =
        std::make_unique<Engine>(EngineOptions{.worldFolder = worldFolder_.path(),
                                               .dataFolder = dataFolder_.path(),
                                               .onFault = [this](const std::string& what) { faults_.push_back(what); },
                                               .needsCamera = false});
    if (hasScene_) engine_->loadSceneNow(0);
}

void World::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->step();
}

void World::wait(double duration) { step(static_cast<int>(std::lround(duration / frameSeconds))); }

void World::restart() {
    // The old Engine has to go before another opens the same folders.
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

void plantOddFile(const std::string& path, std::string_view kind) {
    if (kind == "a folder") {
        std::filesystem::create_directory(path);
    } else if (kind == "a FIFO") {
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
    } else if (kind == "a socket") {
        sockaddr_un address{.sun_family = AF_UNIX};
        // Strictly less, as the path's closing zero must fit too.
        ASSERT_LT(path.size(), sizeof address.sun_path) << path;
        std::strcpy(address.sun_path, path.c_str());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
        // The socket's file stays at the path after this.
        close(socket);
    } else {
        ASSERT_EQ(kind, "a device");
        std::filesystem::create_symlink("/dev/null", path);
    }
}

}  // namespace quendral
