// Gives the drones in the cave's mouth something else to do every so often.
#include "platform/animation/animator.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

constexpr double secondsBetweenDraws = 12;

class DronesRandomStates : public Component {
public:
    FIELD(std::vector<Ref<Animator>>, drones);
    FIELD(double, timer, secondsBetweenDraws);

    void onFirstFrame() override {
        draw();
        setEnabled(false);
    }

    void update() override {
        timer -= deltaTime();
        if (timer < 0) draw();
    }

private:
    void draw() {
        for (const auto& drone : drones) drone->setInt("state", randomInt(0, 4));
        timer = secondsBetweenDraws;
    }
};

REGISTER(DronesRandomStates) { type.singleton(); }

}  // namespace
}  // namespace quendral
