// The beams that hold the red and the purple diamond stay off once their diamond has been taken.
#include "aids/items/item.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/season/purple_diamond_progress_bar.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

bool taken(const Item& diamond) { return store().getString(diamond.positionKey()) != diamond.startPlace; }

void endBeam(Animator& beam, std::string_view endState, Animator& sensors) {
    beam.setBool("end", true);
    PlayAtEnd(beam, endState);
    sensors.setBool("end", true);
}

const RestoreEntry beams(RestorePhase::Beams, "Base", [] {
    if (taken(itemOf("redDiamond"))) endBeam(animator("redBeam"), "RedBeamEnd", animator("redSensors"));
    const auto& purple = instance<PurpleDiamondProgressBar>();
    if (taken(itemOf("purpleDiamond"))) endBeam(*purple.beam, "PurpleBeamEnd", *purple.sensors);
});

}  // namespace
}  // namespace quendral
