// The machine that melts the ice round the winter crystal. Its two engines each push one half of a heater toward the
// middle, by as many steps as they have power. The left has its power from the timing puzzles and moves at once. The
// right has it from four switches and moves at the play button, but only if the two powers are equal.
#pragma once

#include "controller/stage.hpp"

namespace quendral {

class MechRotation;
class Renderer;

class IceMaze : public Component {
public:
    FIELD(Ref<Renderer>, scr1);
    FIELD(Ref<Renderer>, scr2);
    FIELD(Ref<Renderer>, scr3);
    FIELD(Ref<Renderer>, scr4);
    FIELD(bool, scr1enabled);
    FIELD(bool, scr2enabled);
    FIELD(bool, scr3enabled);
    FIELD(bool, scr4enabled);

    // What turns from each level of the left power on.
    FIELD(std::vector<Ref<MechRotation>>, gears1);
    FIELD(std::vector<Ref<MechRotation>>, gears2);
    FIELD(std::vector<Ref<MechRotation>>, gears3);
    FIELD(std::vector<Ref<MechRotation>>, gears4);
    FIELD(std::vector<Ref<Object>>, leftLamps);
    FIELD(std::vector<Ref<Object>>, rightLamps);

    FIELD(Ref<Animator>, mechAnim);
    FIELD(Ref<Animator>, playButtonAnim);
    FIELD(Ref<AudioSource>, generatorsAS);
    FIELD(Ref<AudioSource>, deactivationAS);

    FIELD(int, progressLeft);
    FIELD(int, progressRight);
    FIELD(bool, processing);  ///< The halves are still on their way after a play.
    FIELD(bool, completed);   ///< The ice has melted.

    void addLeftPower(int power);
    void toggleSwitch(int index);
    void play();

    /// Takes the left power away and undoes the timing puzzles. The switches stay.
    void Deactivaton();
    void Completed();

private:
    void advance(const Object& mech, Object& target, int step);
    void showPowers();
};

/// The heater's halves, which follow their targets along local x.
class WinterMech : public Component {
public:
    static constexpr int lastStep = 4;

    FIELD(Ref<Object>, leftMech);
    FIELD(Ref<Object>, rightMech);
    FIELD(Ref<Object>, leftMechTransform);
    FIELD(Ref<Object>, rightMechTransform);
    FIELD(std::vector<double>, steps);
    FIELD(double, speed);   ///< The share of the remaining way that a frame covers.
    FIELD(bool, ft, true);  ///< The halves have not met yet.

    bool standsAt(const Object& mech, int step, double tolerance = 0.2) const;
    void sendBothTo(int step);

    void update() override;
};

/// Joins the halves and shows both timing puzzles as solved.
void showIceMachineSolved();

}  // namespace quendral
