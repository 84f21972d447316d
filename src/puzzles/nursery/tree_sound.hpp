// While the tree moves it creaks and the ground shakes.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class NurseryTreeSound : public Component {
public:
    static constexpr double stillTime = 0.05;

    FIELD(double, timeCheck, stillTime);  ///< Counts down while the tree stands still.
    FIELD(bool, shouldPlay, true);        ///< The next movement starts the sound.
    FIELD(bool, disableAfter);            ///< The tree is grown: this switches itself off with the sound.
    FIELD(double, timeToAwake, 2);        ///< Movement is ignored until it has run out.

    void update() override;

private:
    void startCreaking();
    void stopCreaking();
    Routine DisableAudioSource(Ref<AudioSource> source, double delay);
};

}  // namespace quendral
