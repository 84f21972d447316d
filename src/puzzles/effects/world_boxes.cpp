/*
 * Switches lists of sections or animators on and off. The cave and the end part start switched on
 * and go off by themselves after a short delay, until the operations added to RotateCam bring them
 * back.
 */
#include "puzzles/effects/world_boxes.hpp"

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

/// Leaves its object on just long enough for the restore to pose what is in it.
class DisableOnStart : public Component {
public:
    void Disable() { object().setActive(false); }
    // The call goes by name, so Disable has to stay registered as an operation.
    void onFirstFrame() override { invoke("Disable", 0.2); }
};

REGISTER(DisableOnStart) { OPERATION(Disable); }

}  // namespace

void WorldBoxes::ActivateBox(const Box& box) {
    for (const auto& section : box) section->setActive(true);
}

void WorldBoxes::DeactivateBox(const Box& box) {
    for (const auto& section : box) section->setActive(false);
}

void WorldBoxes::AnimBoxActivation(const AnimBox& box) {
    for (const auto& member : box) member->setEnabled(true);
}

void WorldBoxes::AnimBoxDeactivation(const AnimBox& box) {
    // Stops only the animators; their objects stay active, unlike the sections of a Box.
    for (const auto& member : box) member->setEnabled(false);
}

void WorldBoxes::onCreate() {
    // The component is added here, so the scene need not place it on each section.
    for (const Box* box : {&cave, &endPart}) {
        for (const auto& section : *box) section->add<DisableOnStart>();
    }
}

REGISTER(WorldBoxes) { type.singleton(); }

EXTEND(RotateCam) {
    type.operation("CaveActivate", [] { WorldBoxes::ActivateBox(worldBoxes().cave); });
    type.operation("EndActivate", [] { WorldBoxes::ActivateBox(worldBoxes().endPart); });
}

}  // namespace quendral
