/*
 * Loads scenes by index, either at once or in two steps, where LoadBehind() notes the destination
 * and LoadDestination() later loads it.
 */
#include "aids/menu/level_loader.hpp"

#include <algorithm>

#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

void LevelLoader::LoadLevel(int sceneIndex) {
    if (rig().sceneName == "Main Menu") {
        const auto& names = engine().sceneNames();
        // The search skips index 0, the scene that Exit() loads. If the saved name is not found,
        // the index passed in stands.
        const auto saved = std::find(names.begin() + 1, names.end(), progress().savedScene);
        if (saved != names.end()) sceneIndex = static_cast<int>(saved - names.begin());
    }
    engine().loadScene(sceneIndex);
}

void LevelLoader::LoadBehind(const std::string& cover, int sceneIndex) {
    destination_ = sceneIndex;
    animator("loading").play(cover + "Enable");
}

REGISTER(LevelLoader) {
    type.singleton();
    OPERATION(LoadLevel);
    OPERATION(LoadBehind);
    OPERATION(LoadDestination);
}

REGISTER(FckIt) { type.singleton(); }

}  // namespace quendral
