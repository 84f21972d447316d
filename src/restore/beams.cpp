// The beams that hold the red and the purple diamond stay off once their diamond has been taken.
#include "aids/items/item.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/season/purple_diamond_progress_bar.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int inForceField = 4;

bool taken(const Item& diamond) { return store().getString(diamond.positionKey()) != diamond.startPlace; }

void endBeam(Animator& beam, std::string_view endState, Animator& sensors) {
    beam.setBool("end", true);
    PlayAtEnd(beam, endState);
    sensors.setBool("end", true);
}

const RestoreEntry beams(RestorePhase::Beams, "Base", [] {
    const Item& red = itemOf("redDiamond");
    if (taken(red)) {
        endBeam(animator("redBeam"), "RedBeamEnd", animator("redSensors"));
    } else if (!red.picked()) {
        red.shine(inForceField);
        PlayAtEnd(red.animator(), "DiamondForceField", 1);
    }
    const auto& purple = instance<PurpleDiamondProgressBar>();
    if (taken(itemOf("purpleDiamond"))) endBeam(*purple.beam, "PurpleBeamEnd", *purple.sensors);
});

}  // namespace
}  // namespace quendral
