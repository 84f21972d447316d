/*
 * Plays a sound from a random speaker and counts the right answers in a row. The play button
 * starts a series, and an animation event calls PlayRandomSpeaker() again until the puzzle is
 * completed, which opens the first scanner door.
 */
#include "puzzles/control_room/sound_maze.hpp"

#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/control_room/control_room.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const QuickSolutionEntry quickSolution("PanningMaze", [] { instance<SoundMaze>().Completed(); });

}  // namespace

void SoundMaze::pressPlay() {
    if (!press(animator("soundMazePlayButtonAnim"), "activate") || completed || progress != 0) return;
    PlayRandomSpeaker();
    playing = true;
}

void SoundMaze::pressAnswer(int speaker, Animator& button, Animator& indicator) {
    // While the indicator is still in a verdict state the tap is dropped before press() is called.
    if (indicator.isIn("TrueFalseTrue") || indicator.isIn("TrueFalseFalse")) return;
    if (!press(button, "activate") || completed || !playing) return;
    // A wrong answer clears both playing and progress, and the zero count is what lets pressPlay()
    // start a new series; a right one keeps playing true for the next round.
    playing = speaker == correctSpeaker;
    progress = playing ? progress + 1 : 0;
    indicator.play(playing ? "TrueFalseTrue" : "TrueFalseFalse");
    lightLamps(*progressLamps, progress);
    if (progress == targetProgress) Completed();
}

void SoundMaze::PlayRandomSpeaker() {
    correctSpeaker = randomInt(1, 4);
    const Ref<AudioSource> speakers[] = {firstSpeaker, secondSpeaker, thirdSpeaker};
    AudioSource& speaker = *speakers[correctSpeaker - 1];
    // The index is 1 or 2, and at() throws if the list has no clip there.
    speaker.clip = randomSounds.at(randomInt(1, 3));
    speaker.play();
}

void SoundMaze::Completed() {
    recordControlRoomPuzzle("PanningMaze");
    completed = true;
    lightLamps(*progressLamps, targetProgress);
    firstScannerDoor().setBool("open", true);
}

REGISTER(SoundMaze) { type.singleton(); }

EXTEND(AnimationManager) {
    type.operation("PlayRandomSpeaker", [] {
        if (auto& maze = instance<SoundMaze>(); !maze.completed) maze.PlayRandomSpeaker();
    });
}

namespace {

const RestoreEntry restored = restoreScannerDoor(
    "PanningMaze", [] { instance<SoundMaze>().Completed(); }, firstScannerDoor,
    &ControlRoom::controlRoomScannerDoorOpened);

}  // namespace
}  // namespace quendral
