// Objects that keep facing something, and the switches that rest such work while nobody sees it.
#include <algorithm>

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

class LookAtPlayer : public Component {
public:
    void update() override { object().lookAt(rig().cam->position()); }
};

class LookAtPlayerLateUpdate : public Component {
public:
    void fixedUpdate() override { object().lookAt(rig().cam->position()); }
};

class LookAtTrailer : public Component {
public:
    FIELD(Ref<Object>, thist);

    void update() override { object().lookAt(thist->position()); }
};

class LookAtOptimizer : public Component {
public:
    FIELD(Ref<LookAtPlayer>, script);

    void onBecameVisible() override { script->setEnabled(true); }
    void onBecameInvisible() override { script->setEnabled(false); }
};

class ScriptOprimizer : public Component {
public:
    /// Takes the first component of its object that works in every frame. Which one is the script is the scene's to
    /// say; one that never runs would be nothing to switch off.
    FIELD(bool, getComponent);
    FIELD(Ref<Component>, script);

    void onCreate() override {
        if (!getComponent) return;
        const auto& all = object().components();
        const auto first = std::ranges::find_if(all, [](const Component* component) {
            return (component->type().hooks & (ClassInfo::Update | ClassInfo::FixedUpdate)) != 0;
        });
        if (first != all.end()) script = *first;
    }

    void onBecameVisible() override { run(true); }
    void onBecameInvisible() override { run(false); }

private:
    void run(bool running) const {
        if (script) script->setEnabled(running);
    }
};

REGISTER(LookAtPlayer) {}
REGISTER(LookAtPlayerLateUpdate) {}
REGISTER(LookAtTrailer) {}
REGISTER(LookAtOptimizer) {}
REGISTER(ScriptOprimizer) {}

}  // namespace
}  // namespace quendral
