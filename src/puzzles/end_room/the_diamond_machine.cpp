/*
 * On the left, switches and buttons fill two counters, openPanels() uncovers the screens once
 * their row is full and the engine has power, and the second screen touched solves the side. On
 * the right, confirm() solves it at once. Both sides meet in startSideGenerator(), whose second
 * call starts the machine and hands the occasion on to ExplosionActivation.
 */
#include "puzzles/end_room/the_diamond_machine.hpp"

#include <span>

#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {

// The names count from 1 and the arrays from 0, so switches_[0] is "switch1Activated".
TheDiamondMachine::TheDiamondMachine() {
    const auto declareRow = [this](const std::string& word, std::span<bool> flags) {
        for (std::size_t n = 0; n < flags.size(); ++n) declare(word + std::to_string(n + 1) + "Activated", flags[n]);
    };
    declareRow("switch", switches_);
    declareRow("button", buttons_);
    declareRow("screen", screens_);
}

void TheDiamondMachine::switchEngine(EndSide side, bool on) {
    showEngine(side, on);
    AudioSource& engine = side == EndSide::Left ? *leftEngineAS : *rightEngineAS;
    engine.clip = named<AudioClip>(on ? "engineActivationSound" : "engineDeactivationSound");
    engine.play();
}

// Each side refreshes what depends on its power: the left may already have a full row waiting for
// it, and the right has to change its picture.
void TheDiamondMachine::showEngine(EndSide side, bool on) {
    thing(side == EndSide::Left ? "leftEnginePower" : "rightEnginePower").setActive(on);
    if (side == EndSide::Left) {
        leftEngineActivated = on;
        openPanels();
    } else {
        rightEngineActivated = on;
        showRightScreen();
    }
}

// Runs after each change of power, switch or button, so the engine may be powered before or after
// the rows are finished.
void TheDiamondMachine::openPanels() {
    if (!leftEngineActivated) return;
    if (switchesProgress == desiredSwitchesProgress) leftEndPuzzleAnim->play("RightPanelOpen", 0);
    if (buttonsProgress == desiredButtonsProgress) leftEndPuzzleAnim->play("LeftPanelOpen", 1);
}

void TheDiamondMachine::turnSwitch(std::size_t index) {
    // Turning a switch again does nothing, so the counter holds the number of different switches
    // turned.
    if (std::exchange(switches_[index], true)) return;
    rig().PlaySomeSound("switchSound");
    leftEndPuzzleSwitches[index]->play("SwitcherEnable");
    ++switchesProgress;
    openPanels();
}

void TheDiamondMachine::pressButton(std::size_t index) {
    if (std::exchange(buttons_[index], true)) return;
    leftEndPuzzleButtons[index]->play("LastButtonPress");
    ++buttonsProgress;
    openPanels();
}

// Leaves screenProgress alone, so that showLeftSolved() can light both screens without solving the
// side again.
void TheDiamondMachine::lightScreen(std::size_t index) {
    screens_[index] = true;
    (index == 0 ? firstSwitchScreen : secondSwitchScreen)->setMaterial(*enabledSwitch);
}

void TheDiamondMachine::touchScreen(std::size_t index) {
    if (screens_[index] || !leftEngineActivated) return;
    rig().PlaySomeSound("onSound");
    lightScreen(index);
    if (++screenProgress == 2) LeftEndPuzzleCompleted(Occasion::Play);
}

// Sets only the look and the flags that make further taps do nothing. The counters,
// leftEndPuzzleCompleted and the generator are left to other calls.
void TheDiamondMachine::showLeftSolved() {
    PlayAtEnd(*leftEndPuzzleAnim, "RightPanelOpen", 0);
    PlayAtEnd(*leftEndPuzzleAnim, "LeftPanelOpen", 1);
    switches_.fill(true);
    buttons_.fill(true);
    for (const auto& button : leftEndPuzzleButtons) PlayAtEnd(*button, "LastButtonPress");
    for (const auto& switcher : leftEndPuzzleSwitches) PlayAtEnd(*switcher, "SwitcherEnable");
    lightScreen(0);
    lightScreen(1);
}

// With power, a solved puzzle in Russian shows "rightPuzzle2MaterialRu" and an unsolved one in
// another language "rightPuzzleMaterialEn". Without power the screen is off in either case.
void TheDiamondMachine::showRightScreen() {
    std::string picture = rightEndPuzzleCompleted ? "rightPuzzle2Material" : "rightPuzzleMaterial";
    picture += rig().language == "Russian" ? "Ru" : "En";
    rightPuzzleScreen->setMaterial(named<Material>(rightEngineActivated ? picture : "offScreenMaterial"));
}

void TheDiamondMachine::confirm() {
    if (!rightEngineActivated || rightEndPuzzleCompleted) return;
    RightEndPuzzleCompleted(Occasion::Play);
    // Comes after the completion, because the picture depends on the flag set there.
    showRightScreen();
}

// Must run once a side: it has no guard, and a repeat would count as the second generator. In
// play, touchScreen() and confirm() see to that.
void TheDiamondMachine::LeftEndPuzzleCompleted(Occasion occasion) {
    leftEndPuzzleCompleted = savedFlag("LeftEndPuzzle") = true;
    startSideGenerator(*sideGeneratorLeftAnim, occasion);
}

void TheDiamondMachine::RightEndPuzzleCompleted(Occasion occasion) {
    rightEndPuzzleCompleted = savedFlag("RightEndPuzzle") = true;
    startSideGenerator(*sideGeneratorRightAnim, occasion);
}

void TheDiamondMachine::startSideGenerator(Animator& generator, Occasion occasion) {
    generator.play("LastSideGenerator");
    if (++sideGeneratorsProgress == 2) ActivateDiamondMachine(occasion);
}

void TheDiamondMachine::ActivateDiamondMachine(Occasion occasion) {
    theDiamondMachineAnim->play("TheDiamondMachineAnim");
    auto& machine = instance<ExplosionActivation>();
    machine.pitchAs->setEnabled(true);
    machine.ProgressCheck(occasion);
}

REGISTER(TheDiamondMachine) { type.singleton(); }

}  // namespace quendral
