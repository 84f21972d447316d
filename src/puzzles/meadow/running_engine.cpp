// Lights a rock's lamp while its engine runs.
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/meadow/meadow_room.hpp"

namespace quendral {
namespace {

class RunningEngine : public Component {
public:
    FIELD(bool, rightRock);
    FIELD(Ref<Object>, shown);

    void update() override {
        shown->setActive(rightRock ? meadow().rightRockEngineActivated : meadow().wrongRockEngineActivated);
    }
};

REGISTER(RunningEngine) {}

}  // namespace
}  // namespace quendral
