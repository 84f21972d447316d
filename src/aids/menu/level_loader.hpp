// Every change of scene goes through the loader.
//
// A teleport covers the screen first: `{LevelLoader.LoadBehind: [NatureZone, 4]}` plays "NatureZoneEnable" on the
// loading screen and loads when it is opaque. The covers are Loading, GreenLoading, DarkLoading, NatureZone and
// WinterZone. The new scene takes its own cover away (out_of_loading.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.hpp"

namespace quendral {

class LevelLoader : public Component {
public:
    FIELD(std::vector<Ref<Object>>, lastEngines);  ///< The explosion switches them off.

    /// Returns at once. The main menu leads to the saved scene whatever the index; of two loads the first holds.
    void LoadLevel(int sceneIndex);
    void LoadBehind(const std::string& cover, int sceneIndex);
    void LoadDestination() { LoadLevel(destination_); }

private:
    int destination_ = 1;
};

/// What hides the main menu when it is only passed through.
class FckIt : public Component {
public:
    FIELD(Ref<Object>, blind);
    FIELD(Ref<Object>, canvas);
};

}  // namespace quendral
