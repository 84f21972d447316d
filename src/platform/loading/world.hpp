// Builds scenes from the world files; docs/world.md describes them. Mistakes are thrown as BadValue.
#pragma once

#include <string>
#include <vector>

namespace quendral {

/// Opens the world folder and gives its scenes' names by build index.
std::vector<std::string> readSceneNames(const std::string& worldFolder);

/// Makes the scene's objects and binds their fields. For use between Scene::beginLoad() and endLoad().
void buildScene(int buildIndex);

}  // namespace quendral
