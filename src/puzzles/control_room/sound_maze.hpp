// One of three speakers sounds, and the player presses the button with its number. A wrong answer ends the series.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

/// The music's volume while the player stands at the speakers' console: low enough for one speaker to be told.
inline constexpr double musicUnderTheSpeakers = 0.3;

class SoundMaze : public Component {
public:
    FIELD(Ref<AudioSource>, firstSpeaker);
    FIELD(Ref<AudioSource>, secondSpeaker);
    FIELD(Ref<AudioSource>, thirdSpeaker);
    FIELD(std::vector<Ref<AudioClip>>, randomSounds);  ///< The first is never played.
    FIELD(Ref<Object>, progressLamps);
    FIELD(int, progress);
    FIELD(int, targetProgress);
    FIELD(int, correctSpeaker);  ///< From 1 to 3.
    FIELD(bool, playing);
    FIELD(bool, completed);

    void pressPlay();
    void pressAnswer(int speaker, Animator& button, Animator& indicator);

    void PlayRandomSpeaker();
    void Completed();
};

}  // namespace quendral
