// While the tree moves it creaks and the ground shakes. When it stands still the creak fades, and only once the tree
// is grown does it stop: until then each still moment puts the stop off again, so the sound plays on almost silent.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class NurseryTreeSound : public Component {
public:
    static constexpr double stillTime = 0.05;

    FIELD(bool, checkTime);               ///< The tree stood still in the last frame, so `timeCheck` runs.
    FIELD(double, timeCheck, stillTime);  ///< Counts down while the tree stands still.
    FIELD(bool, shouldPlay, true);        ///< The next movement starts the sound.
    FIELD(bool, check, true);             ///< A shake runs that the next still moment ends; also the first time.
    FIELD(bool, disableAfter);            ///< The tree is grown: this switches itself off with the sound.
    FIELD(double, timeToAwake, 2);        ///< Movement is ignored until it has run out.

    void update() override;

private:
    void startCreaking();
    void quieten();
    Routine DisableAudioSource(Ref<AudioSource> source, double delay);
};

}  // namespace quendral
