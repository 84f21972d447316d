// The two end puzzles. Each needs an activator in its engine and starts a side generator; both start the machine.
#pragma once

#include <array>

#include "platform/drawing/renderer.hpp"
#include "puzzles/end_room/explosion_activation.hpp"

namespace quendral {

enum class EndSide { Left, Right };

class TheDiamondMachine : public Component {
public:
    FIELD(Ref<AudioSource>, leftEngineAS);
    FIELD(Ref<AudioSource>, rightEngineAS);
    FIELD(bool, leftEngineActivated);
    FIELD(bool, rightEngineActivated);
    FIELD(Ref<Animator>, sideGeneratorLeftAnim);
    FIELD(Ref<Animator>, sideGeneratorRightAnim);
    FIELD(int, sideGeneratorsProgress);
    FIELD(Ref<Animator>, theDiamondMachineAnim);

    // On the left, a row of switches and a row of buttons each uncover one of the two screen switches.
    FIELD(Ref<Animator>, leftEndPuzzleAnim);
    FIELD(std::vector<Ref<Animator>>, leftEndPuzzleSwitches);
    FIELD(std::vector<Ref<Animator>>, leftEndPuzzleButtons);
    FIELD(int, switchesProgress);
    FIELD(int, desiredSwitchesProgress, 5);
    FIELD(int, buttonsProgress);
    FIELD(int, desiredButtonsProgress, 4);
    FIELD(Ref<Renderer>, firstSwitchScreen);
    FIELD(Ref<Renderer>, secondSwitchScreen);
    FIELD(Ref<Material>, enabledSwitch);
    FIELD(int, screenProgress);
    FIELD(bool, leftEndPuzzleCompleted);

    // On the right, a screen only asks whether the player is sure.
    FIELD(Ref<Renderer>, rightPuzzleScreen);
    FIELD(bool, rightEndPuzzleCompleted);

    TheDiamondMachine();

    bool bothSolved() const { return leftEndPuzzleCompleted && rightEndPuzzleCompleted; }

    /// An activator has arrived in an engine, or is being taken from it.
    void switchEngine(EndSide side, bool on);
    /// The same without a sound.
    void showEngine(EndSide side, bool on);

    // These count from 0.
    void turnSwitch(std::size_t index);
    void pressButton(std::size_t index);
    void touchScreen(std::size_t index);
    void confirm();

    void showLeftSolved();
    void LeftEndPuzzleCompleted(Occasion occasion);
    void RightEndPuzzleCompleted(Occasion occasion);

private:
    void openPanels();
    void lightScreen(std::size_t index);
    void showRightScreen();
    void startSideGenerator(Animator& generator, Occasion occasion);
    void ActivateDiamondMachine(Occasion occasion);

    std::array<bool, 5> switches_{};
    std::array<bool, 4> buttons_{};
    std::array<bool, 2> screens_{};
};

}  // namespace quendral
