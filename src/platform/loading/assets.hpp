// The shared things that the world defines by name. Each is made at its first use and lives as long as the Engine.
#pragma once

#include <string_view>

#include "platform/scene/component.hpp"

namespace quendral {

/// Null when the class's folder defines no such name. Refuses a bad definition.
Asset* findAsset(std::string_view className, std::string_view name);
template <class T> T* findAsset(std::string_view name) { return static_cast<T*>(findAsset(typeName<T>(), name)); }

/// By name, or from a definition in place; equal definitions share one asset. Refuses an unknown name.
Asset& requireAsset(std::string_view className, const Value& nameOrDefinition);

/// Makes every asset of every class, so that a mistake in an unused one shows.
std::vector<Asset*> loadAllAssets();

bool isAssetClass(std::string_view className);
bool isAssetOf(const Referable& thing, std::string_view className);

}  // namespace quendral
