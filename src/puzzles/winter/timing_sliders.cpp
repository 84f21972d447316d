/*
 * Runs both winter timing puzzles with one shared body, told apart by a Kind that gives the key,
 * axis, power and solution. tap plays a button's animation, and push, reached through the
 * animation operations, gives the slider its target. Each fixed step moves the three sliders and
 * completes the puzzle if all stand in their windows after a tap. Completed switches the component
 * off and powers the ice machine; undo switches it on again.
 */
#include "puzzles/winter/timing_sliders.hpp"

#include <algorithm>

#include "aids/hints/puzzle_table.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/winter/ice_maze.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// The two powers, 3 here and 1 below, add up to 4, which is WinterMech::lastStep, so the last step
// takes both puzzles.
constexpr TimingSliders::Kind first{.key = "WinterZoneTiming1Maze",
                                    .viewpoint = "T_WinterZoneButtons1",
                                    .buttons = "buttons1",
                                    .axis = 0,
                                    .power = 3,
                                    .solution = {61, 19, 44}};
constexpr TimingSliders::Kind second{.key = "WinterZoneTiming2Maze",
                                     .viewpoint = "T_WinterZoneButtons2",
                                     .buttons = "buttons2",
                                     .axis = 1,
                                     .power = 1,
                                     .solution = {39, 15, 45}};

void solveQuickly(TimingSliders& puzzle) {
    savedFlag(puzzle.kind().key) = true;
    puzzle.showSolved();
}

const QuickSolutionEntry quickFirst(first.key, [] { solveQuickly(instance<WinterButtons1Maze>()); });
const QuickSolutionEntry quickSecond(second.key, [] { solveQuickly(instance<WinterButtons2Maze>()); });

}  // namespace

// References into the puzzle's own fields, so that writing through even a const Slider changes the
// puzzle. The rows come as yellow, purple, red, the order of Kind::solution, and showSolved relies
// on that.
struct TimingSliders::Slider {
    std::string_view colour;
    Object& object;
    Vec3& target;
    bool& returning;
    double push;
    double returnSpeed;
    double min;
    double max;
};

WinterButtons1Maze::WinterButtons1Maze() : TimingSliders(first) {}
WinterButtons2Maze::WinterButtons2Maze() : TimingSliders(second) {}

std::array<TimingSliders*, 2> timingPuzzles() {
    return {&instance<WinterButtons1Maze>(), &instance<WinterButtons2Maze>()};
}

std::array<TimingSliders::Slider, 3> TimingSliders::sliders() {
    return {{
        {"Yellow", *yellowObj, yellowVector, toStartYellow, yellowPlusButton, startSpeedYellow, minYellow, maxYellow},
        {"Purple", *purpleObj, purpleVector, toStartPurple, purplePlusButton, startSpeedPurple, minPurple, maxPurple},
        {"Red", *redObj, redVector, toStartRed, redPlusButton, startSpeedRed, minRed, maxRed},
    }};
}

void TimingSliders::onEnable() {
    check = false;
    solvedLight->setActive(false);
    for (const Slider& slider : sliders()) {
        slider.returning = true;
        slider.target = {};
    }
}

// A holder is matched by how its name begins: one that starts with Yellow plays buttons1YellowAnim
// in the first puzzle. No slider moves yet.
void TimingSliders::tap(std::string_view holder) {
    for (const Slider& slider : sliders()) {
        if (!holder.starts_with(slider.colour)) continue;
        if (press(animator(std::string(kind_.buttons).append(slider.colour).append("Anim")))) check = true;
    }
}

void TimingSliders::push(std::string_view holder) {
    for (const Slider& slider : sliders()) {
        if (!holder.starts_with(slider.colour)) continue;
        slider.returning = false;
        slider.target = slider.object.localPosition();
        // Counted from where the slider is now, so quick presses add up until the clamp stops
        // them.
        slider.target[kind_.axis] = std::clamp(slider.target[kind_.axis] + slider.push, absMin, absMax);
    }
}

void TimingSliders::move(const Slider& slider) const {
    const Vec3 from = slider.object.localPosition();
    const Vec3 to =
        slider.returning ? moveTowards(from, Vec3{}, slider.returnSpeed) : blend(from, slider.target, speed);
    slider.object.setLocalPosition(to);
    // The blend covers a share of what is left and would never quite arrive, so 0.1 is near enough
    // to turn back. With a speed of 0.5, a way of 10 is down to 0.16 after six steps and 0.08
    // after the seventh.
    slider.returning |= QuendralStandartFunctions::MyApproximation(to[kind_.axis], slider.target[kind_.axis], 0.1);
}

void TimingSliders::fixedUpdate() {
    bool allInWindows = true;
    for (const Slider& slider : sliders()) {
        move(slider);
        const double place = slider.object.localPosition()[kind_.axis];
        allInWindows &= place > slider.min && place < slider.max;
    }
    if (allInWindows && check) Completed();
}

// A slider that is falling back loses one step of returnSpeed before the windows are tested, so
// its place must lie deeper in the window than that.
void TimingSliders::showSolved() {
    auto place = kind_.solution.begin();
    for (const Slider& slider : sliders()) {
        slider.target = {};
        slider.target[kind_.axis] = *place++;
        slider.object.setLocalPosition(slider.target);
    }
    check = true;
}

void TimingSliders::Completed() {
    savedFlag(kind_.key) = completed = true;
    completePuzzle(kind_.key);
    solvedLight->setActive(true);
    // Stops the fixed steps, so that one solution gives its power once.
    setEnabled(false);
    instance<IceMaze>().addLeftPower(kind_.power);
}

void TimingSliders::undo() {
    savedFlag(kind_.key) = false;
    hints().solvedFlag(*findPuzzle(kind_.key)) = false;
    // Enabling runs onEnable, which lowers check; otherwise the sliders, still in their windows,
    // would complete the puzzle again.
    setEnabled(true);
}

REGISTER(WinterButtons1Maze) { type.singleton(); }
REGISTER(WinterButtons2Maze) { type.singleton(); }

EXTEND(AnimationManager) {
    type.operation("WinterZoneButtons1",
                   [](AnimationManager& self) { instance<WinterButtons1Maze>().push(self.name()); });
    type.operation("WinterZoneButtons2",
                   [](AnimationManager& self) { instance<WinterButtons2Maze>().push(self.name()); });
}

namespace {

// Their powers are not stored: they give them again as they complete themselves.
const RestoreEntry restored(RestorePhase::Doors, "WinterZone", [] {
    for (TimingSliders* puzzle : timingPuzzles()) {
        if (savedBefore(puzzle->kind().key)) puzzle->showSolved();
    }
});

}  // namespace
}  // namespace quendral
