// The temple's counting buttons: two start a lift and the third lets the ladder up. The presses are counted until
// two seconds pass without one, and must come to the number of that floor's symbols.
#pragma once

#include <string>

#include "controller/stage.hpp"
#include "platform/ui/text.hpp"

namespace quendral {

class ButtonTimer : public Component {
public:
    int floor = 1;

    FIELD(int, timesPressed);
    FIELD(int, rightAmount);
    FIELD(bool, startTimer);
    FIELD(double, amountOfTime, 3);
    FIELD(bool, firstTime, true);  ///< The countdown's sound has yet to start.
    FIELD(std::string, scriptOwnerName);

    FIELD(Ref<Animator>, buttonAnimator);  ///< Layer 0 is the button, layer 1 the lift or the ladder.
    FIELD(Ref<Animator>, resultAnimator);
    FIELD(Ref<AudioSource>, audioSource);
    FIELD(std::string, sign);      ///< The symbol on the button, which the count is written with.
    FIELD(Ref<Text>, countText);   ///< On the bar over the button.
    FIELD(Ref<Object>, timeLeft);  ///< A strip along the bar that shrinks as the time for the next press runs out.
    FIELD(std::string, rightAnimation, "Right");
    FIELD(std::string, wrongAnimation, "Wrong");
    FIELD(std::string, elevatorUpAnimation, "Up");
    FIELD(std::string, elevatorDownAnimation, "Down");
    FIELD(std::string, ladderActivationAnimation, "Up");

    /// Counts a press, or sends down a lift that stands at its top.
    void press();
    void Results();
    void SceneChange() const;
    void rideUp();
    /// Starts that far into the ladder's rise.
    void showLadderRaised(double normalizedTime);

    void onCreate() override { scriptOwnerName = name(); }
    void update() override;

private:
    bool servesLift() const { return floor < 3; }
    bool& liftIsUp() const;
    void playPress(Animator& on) const;
    void ride(const std::string& clip);
    void sendLiftDown();
    void startLift();
    void raiseLadder();
    void refuse();
    void showTimeLeft() const;
};

/// Floors count from 1.
ButtonTimer& buttonTimer(int floor);
void armTempleButton(int floor, bool armed);

}  // namespace quendral
