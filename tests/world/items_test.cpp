// An item whose home or place is not in the running scene is simply hidden, so a misspelt one would go unnoticed.
#include <gtest/gtest.h>

#include <set>

#include "aids/items/item_rows.hpp"
#include "platform/loading/project.hpp"
#include "platform/scene/engine.hpp"
#include "platform/storage/temporary_folder.hpp"

namespace quendral {
namespace {

TEST(Items, EveryHomePlaceAndReceptacleIsInSomeScene) {
    std::set<std::string> missing;
    for (const Place& place : allPlaces()) missing.insert(place.target);
    for (const Find& find : allItemRows().finds) missing.insert("Home_" + std::string(find.item));
    for (const Socket& socket : allItemRows().sockets) {
        if (!socket.tap.empty()) missing.emplace(socket.tap);
    }

    const TemporaryFolder data;
    Engine game({.worldFolder = defaultWorldFolder(), .dataFolder = data.path()});
    for (int gameScene = 1; gameScene <= 6; ++gameScene) {
        game.loadSceneNow(gameScene);
        std::erase_if(missing, [](const std::string& id) { return findNamed(id) != nullptr; });
    }
    EXPECT_EQ(missing, std::set<std::string>{});
}

}  // namespace
}  // namespace quendral
