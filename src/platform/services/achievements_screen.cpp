// The games service's screen, laid out in world/common/achievements.yaml.
#include "platform/scene/camera.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "platform/services/games_service.hpp"

namespace quendral {

class AchievementsScreen : public Component {
public:
    FIELD(Ref<Object>, page);
    FIELD(Ref<Object>, shield);              ///< A collider that keeps touches from the world behind the page.
    FIELD(std::vector<Ref<Object>>, marks);  ///< Each is named after its achievement and shows once that is won.

    void Open() {
        for (const auto& mark : marks) mark->setActive(gamesService().unlocked(mark->name));
        page->setActive(true);
        if (const Camera* camera = mainCamera()) {
            shield->setParentKeepingLocalPose(&camera->object());
            shield->setLocalPosition({0, 0, camera->near + 0.05});
            shield->setActive(true);
        }
    }

    void Close() {
        page->setActive(false);
        // The touch that closes the page has yet to reach the world.
        invoke("LowerShield", frameSeconds);
    }

    void LowerShield() { shield->setActive(page->activeSelf()); }
};

REGISTER(AchievementsScreen) {
    type.singleton();
    OPERATION(Open);
    OPERATION(Close);
    OPERATION(LowerShield);
}

}  // namespace quendral
