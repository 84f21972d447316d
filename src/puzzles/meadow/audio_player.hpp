// Sounds that clips start, among them the rock engines as their red buttons are pressed.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class AudioPlayer : public Component {
public:
    FIELD(std::vector<Ref<AudioClip>>, audioClips);
    FIELD(Ref<Object>, wrongRockEndineElectricity);

    AudioSource& audioSource() const { return object().get<AudioSource>(); }
    void playClip(std::size_t index) const;

    void StartEngineActivatingWrongRock();
    void StartEngineActivatingRightRock();
};

/// The diamond has been taken from under the running engine.
void stopWrongRockEngine();

}  // namespace quendral
