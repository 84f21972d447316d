#include "controller/footsteps.hpp"

#include <map>

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {
namespace {

class Footsteps : public Extension {
public:
    using Sources = std::vector<Ref<AudioSource>>;
    using BySurface = std::map<std::string, Sources, std::less<>>;

    /// Each starts empty, so that the first step draws its source from the surface's list as every later one does;
    /// a source given in advance would be passed over anyway unless it were already sounding.
    FIELD(Ref<AudioSource>, forwardAudio);
    FIELD(Ref<AudioSource>, backwardAudio);
    BySurface forward;
    BySurface backward;

    Footsteps() {
        for (const std::string surface : {"Grass", "Rock", "Metal", "Wood", "Dirt", "Ladder", "Snow"}) {
            declare("forwardSource" + surface, forward[surface]);
            declare("backwardSource" + surface, backward[surface]);
        }
    }
};

void step(Ref<AudioSource>& current, const Footsteps::BySurface& lists) {
    if (current && current->isPlaying()) return;
    const auto list = lists.find(rig().whatStepShouldPlay);
    if (list == lists.end() || list->second.empty()) return;
    current = list->second[randomInt(0, static_cast<int>(list->second.size()))];
    current->play();
}

void StartSoundForward() { step(room<Footsteps>().forwardAudio, room<Footsteps>().forward); }
void StartSoundBackward() { step(room<Footsteps>().backwardAudio, room<Footsteps>().backward); }

EXTEND(RotateCam) {
    type.extension<Footsteps>();
    type.operation("StartSoundForward", StartSoundForward);
    type.operation("StartSoundBackward", StartSoundBackward);
}

}  // namespace

void playFootsteps(RotateCam& player) {
    if (player.startSoundForward) StartSoundForward();
    if (player.startSoundBackwards) StartSoundBackward();
}

}  // namespace quendral
