/*
 * Scores button presses against the smoke's current colour and opens the scanner doors when enough
 * in a row are right. An animation event starts the game and enables the component. From then on a
 * press changes the count and the lamps at once, but leaves the new colour and the shutdown to
 * update(), which waits until no particle is left.
 */
#include "puzzles/control_room/scanner_machine_maze.hpp"

#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/control_room/control_room.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

void ScannerScreenToWarning() {
    auto& scanner = instance<ScannerMachineMaze>();
    scanner.setEnabled(true);
    scanner.RealRandomColor();
    scanner.particlesEnable->setActive(true);
    scanner.playing = true;
    setMaterial("controlRoomScannerScreen", "warningScreenMaterial");
}

void ScannerDoorOpened() {
    controlRoom().controlRoomScannerDoorOpened = true;
    // Before this machine is completed only the first flag is set; the |= keeps a second flag that
    // is already true.
    controlRoom().controlRoomScannerSecondDoorOpened |= instance<ScannerMachineMaze>().completed;
}

const QuickSolutionEntry quickSolution("ScanMachineMaze", [] { instance<ScannerMachineMaze>().Completed(); });

}  // namespace

void ScannerMachineMaze::pressWarning(std::string_view colour, Animator& button) {
    // press() comes first, so it runs for the button even when the answer is then ignored.
    if (!press(button, "activate") || completed || !playing || changeColor) return;
    const bool right = colour == correctColor;
    lightAnim->play(right ? "GreenLight" : "RedLight", 0, 0);
    progress = right ? progress + 1 : 0;
    lightLamps(*progressLamps, progress);
    RandomColor();
    if (progress == targetProgress) Completed();
}

void ScannerMachineMaze::showSolved() {
    completed = true;
    lightLamps(*progressLamps, targetProgress);
    secondScannerDoor().setBool("open", true);
}

void ScannerMachineMaze::RealRandomColor() {
    const std::pair<const char*, const Gradient&> colours[] = {
        {"red", redGradient}, {"green", greenGradient}, {"yellow", yellowGradient}};
    // The upper bound is exclusive: the index is 0, 1 or 2.
    const auto& [word, gradient] = colours[randomInt(0, 3)];
    correctColor = word;
    particles->gradient = gradient;
}

void ScannerMachineMaze::Completed() {
    recordControlRoomPuzzle("ScanMachineMaze");
    showSolved();
    firstScannerDoor().setBool("open", true);
    disable = true;
}

void ScannerMachineMaze::update() {
    if (!(changeColor || disable) || particles->count() > 0) return;
    // The flag is cleared as it is read, so one request draws one colour. After the last right
    // press both flags are set: a colour is drawn once more, then the smoke and this component go
    // off.
    if (std::exchange(changeColor, false)) RealRandomColor();
    if (!disable) return;
    particlesEnable->setActive(false);
    setEnabled(false);
}

REGISTER(ScannerMachineMaze) { type.singleton(); }

EXTEND(AnimationManager) {
    type.operation("ScannerScreenToWarning", ScannerScreenToWarning);
    type.operation("ScannerDoorOpened", ScannerDoorOpened);
    for (const std::string way : {"Open", "Close"}) {
        type.operation("PlayScannerDoor" + way + "Sound", [way](AnimationManager& self) {
            if (self.thisAnimator().isIn("ControlRoomScannerDoor" + way)) self.thisAudioSource().play();
        });
    }
}

namespace {

const RestoreEntry restored = restoreScannerDoor(
    "ScanMachineMaze", [] { instance<ScannerMachineMaze>().showSolved(); }, secondScannerDoor,
    &ControlRoom::controlRoomScannerSecondDoorOpened);

}  // namespace
}  // namespace quendral
