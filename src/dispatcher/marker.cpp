/*
 * Gathers, in each late update, the taps that the areas would answer at that moment and lights
 * just the markers that bear those names. The list is built afresh, so a marker goes dark as soon
 * as no row would answer it. While lit, a marker rescales itself by its distance from the camera.
 */
#include "dispatcher/marker.hpp"

#include <algorithm>

#include "dispatcher/taps.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

void Marker::setLit(bool lit) {
    setEnabled(lit);
    glow->setActive(lit);
    object().get<Collider>().setEnabled(lit);
    if (lit) lateUpdate();
}

void Marker::onLoaded() {
    // Starts dark to match the empty `lit_`, since `light` returns early on a list equal to it.
    setLit(false);
    instance<MarkerLights>().add(*this);
}

/// Near or far, a marker is as large on the screen as a fingertip.
void Marker::lateUpdate() {
    // At 10 units the scale is 1.4; nearer than 1 unit it stays 0.14.
    constexpr double sizeAtDistanceOne = 0.14;
    object().setScale(
        Vec3{sizeAtDistanceOne * std::max(1.0, glm::distance(object().position(), rig().cam->position()))});
}

void MarkerLights::lateUpdate() {
    std::vector<std::string_view> taps;
    for (const Area* area : areasHere()) {
        if (!rig().enabled() || !rig().raycastAllowed || !area->answersNow()) continue;
        for (const TapWalk& row : area->walks) {
            if (wouldAnswer(row)) taps.push_back(row.tap);
        }
        for (const TapRule& rule : area->taps) {
            if (wouldAnswer(rule)) taps.insert(taps.end(), rule.tap.begin(), rule.tap.end());
        }
    }
    light(std::move(taps));
}

void MarkerLights::onDisable() { light({}); }

void MarkerLights::light(std::vector<std::string_view> taps) {
    if (taps == lit_) return;
    lit_ = std::move(taps);
    for (const auto& marker : markers_) {
        if (marker) marker->setLit(std::ranges::find(lit_, marker->name()) != lit_.end());
    }
}

REGISTER(Marker) {}
REGISTER(MarkerLights) { type.singleton(); }

}  // namespace quendral
