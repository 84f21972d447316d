// One run of the game: the clock, the scene and the frame. The fronts make it and step it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ref.hpp"

namespace quendral {

class Scene;

inline constexpr double frameSeconds = 1.0 / 60;

struct EngineOptions {
    std::string worldFolder;
    std::string dataFolder;
    std::string systemLanguage = "English";
    unsigned long seed = 1;
    /// Hears of each missing reference, state, parameter or operation. By default logs each once.
    std::function<void(const std::string&)> onFault;
    /// Refuses a scene without a main camera, which would show nothing at all.
    bool needsCamera = true;
};

/// State with the life of the Engine, such as the input or the mixer; made at its first use.
class System {
public:
    virtual ~System() = default;
};

/// Only one exists at a time. Making one resets every static field.
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();

    const EngineOptions& options() const;

    void step();
    long frame() const;

    /// Returns at once; the scene is swapped at the end of a later frame.
    void loadScene(int buildIndex);
    bool loading() const;
    /// For the fronts: swaps now. Throws BadValue for a broken world.
    void loadSceneNow(int buildIndex);
    const std::vector<std::string>& sceneNames() const;  ///< By build index.

    void quit();
    bool running() const;

    double timeScale = 1;

    template <class T> T& system() {
        static const std::size_t slot = newSystemSlot();
        if (!systemAt(slot)) setSystem(slot, std::make_unique<T>());
        return static_cast<T&>(*systemAt(slot));
    }

private:
    static std::size_t newSystemSlot();
    System* systemAt(std::size_t slot) const;
    void setSystem(std::size_t slot, std::unique_ptr<System> system);

    friend Scene& scene();
    friend void reportFault(const std::string& what);
    void swapSceneIfDue();

    struct State;
    std::unique_ptr<State> state_;
};

Engine& engine();

double deltaTime();  ///< Game seconds in this frame, and in its one fixed step.
double gameTime();   ///< Game seconds since the Engine started.

int randomInt(int from, int below);
double randomReal(double from, double below);

/// Something that the code expects of the world is missing. The caller goes on as best it can.
void reportFault(const std::string& what);
void logLine(const std::string& line);

}  // namespace quendral
