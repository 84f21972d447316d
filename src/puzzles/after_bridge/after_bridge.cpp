#include "puzzles/after_bridge/after_bridge.hpp"

#include <cmath>

#include "dispatcher/area.hpp"
#include "platform/drawing/material.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

constexpr Color thickSmoke{1, 1, 1, 0.2392157};
constexpr Color noSmoke{1, 1, 1, 0};

Color& smoke() { return named<Material>("mountainSmoke").tintColor; }

/// The cave is switched off while the player is far from it, and the sky must not show through its doors.
void darkenCaveFromAfar() {
    constexpr double nearTheDoors = -580;
    thing("caveDarkness").setActive(rig().cam->position().x > nearTheDoors);
}

const AreaEntry caveMouth([] {
    return Area{.scenes = "Base", .onCreate = [] { smoke() = thickSmoke; }, .everyFrame = darkenCaveFromAfar};
});

}  // namespace

Routine MaskSmoke(bool mask) {
    const Color target = mask ? noSmoke : thickSmoke;
    while (std::abs(smoke().a - target.a) >= 0.01) {
        smoke() = blend(smoke(), target, 0.2);
        co_await nextFrame();
    }
}

void clearSmoke() { smoke() = noSmoke; }

void runDrones(bool running) { thing("dronesRandomStates").get("DronesRandomStates").setEnabled(running); }

EXTEND(RotateCam) {
    type.extension<AfterBridge>();
    type.operation("T_AfterBridge2SetActiveFalse", [] { hide("T_AfterBridge2"); });
}

}  // namespace quendral
