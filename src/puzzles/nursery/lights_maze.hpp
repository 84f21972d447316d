// Five lights show a sequence, and the player repeats it: three levels, each longer than the last.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class LightsMaze : public Component {
public:
    FIELD(std::vector<Ref<Animator>>, lightsAnimators);  ///< Blue, orange, purple, yellow, red.
    FIELD(bool, playing);                                ///< From the start button until a level's last display ends.
    FIELD(bool, answering);
    FIELD(int, level, 1);
    FIELD(bool, finished);
    FIELD(bool, losing);
    FIELD(int, progress);  ///< Right answers in this level.

    void begin();
    void answer(std::string_view colour);
    void light(std::string_view colour);
    void complete();
    /// From that normalised time of the lights' and the force field's clips.
    void showSolved(double normalizedTime);

    void AnimEnded();
    void GameOver();
    void PlayingToFalse() { losing = playing = false; }

private:
    void display(const std::string& state, double normalizedTime = 0);

    std::size_t shown_ = 0;  ///< Lights of the demonstration so far.
};

}  // namespace quendral
