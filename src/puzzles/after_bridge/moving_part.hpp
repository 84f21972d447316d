// Something that the player moves by hand, with a looping sound that swells while it moves and dies when it rests.
#pragma once

#include "platform/audio/audio_source.hpp"

namespace quendral {

class MovingPart : public Component {
public:
    FIELD(Ref<AudioSource>, audio);
    FIELD(double, timeCheck, restSeconds);  ///< Until a part at rest counts as stopped.
    FIELD(bool, audioCheck);                ///< This movement has been noticed.
    FIELD(bool, shouldPlay, true);          ///< The next movement starts the sound.

protected:
    static constexpr double quietVolume = 0.05;

    void fadeSound(double duration, double volume);
    /// Once in every frame.
    void followMotion(bool moved, double fadeSeconds);

private:
    static constexpr double restSeconds = 0.1;
};

}  // namespace quendral
