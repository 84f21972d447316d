// A timing puzzle. Each of three buttons pushes its slider on, and the slider then falls back; all three must be in
// their windows at the same moment. Solved, it gives the ice machine's left engine some of its power.
#pragma once

#include <array>

#include "controller/save_manager.hpp"

namespace quendral {

class TimingSliders : public Component {
public:
    struct Kind {
        std::string_view key;
        std::string_view viewpoint;
        std::string_view buttons;  ///< How the ids of its buttons begin.
        int axis;
        int power;
        std::array<double, 3> solution;  ///< Yellow, purple, red.
    };

    FIELD(Ref<Object>, yellowObj);
    FIELD(Ref<Object>, purpleObj);
    FIELD(Ref<Object>, redObj);
    FIELD(Ref<Object>, solvedLight);

    // Where each slider is being pushed to. Its home is its local origin.
    FIELD(Vec3, yellowVector);
    FIELD(Vec3, purpleVector);
    FIELD(Vec3, redVector);
    FIELD(double, absMin);
    FIELD(double, absMax);

    // The windows, without their ends.
    FIELD(double, minYellow);
    FIELD(double, maxYellow);
    FIELD(double, minPurple);
    FIELD(double, maxPurple);
    FIELD(double, minRed);
    FIELD(double, maxRed);

    // The push of one press, and the share of the remaining way that a step covers.
    FIELD(double, yellowPlusButton);
    FIELD(double, purplePlusButton);
    FIELD(double, redPlusButton);
    FIELD(double, speed);

    // Falling back, in units a step.
    FIELD(double, startSpeedYellow);
    FIELD(double, startSpeedPurple);
    FIELD(double, startSpeedRed);
    FIELD(bool, toStartYellow, true);
    FIELD(bool, toStartPurple, true);
    FIELD(bool, toStartRed, true);

    FIELD(bool, check);  ///< A button has been tapped since it was last enabled.
    FIELD(bool, completed);

    const Kind& kind() const { return kind_; }

    /// These take the name of a button's holder.
    void tap(std::string_view holder);
    void push(std::string_view holder);

    /// Puts the sliders into their windows, so that the next step completes it.
    void showSolved();
    void Completed();
    /// It has to be solved anew.
    void undo();

    void onEnable() override;
    void fixedUpdate() override;

protected:
    explicit TimingSliders(const Kind& kind) : kind_(kind) {}

private:
    struct Slider;
    std::array<Slider, 3> sliders();
    void move(const Slider& slider) const;

    Kind kind_;
};

class WinterButtons1Maze : public TimingSliders {
public:
    WinterButtons1Maze();
};

class WinterButtons2Maze : public TimingSliders {
public:
    WinterButtons2Maze();
};

std::array<TimingSliders*, 2> timingPuzzles();

}  // namespace quendral
