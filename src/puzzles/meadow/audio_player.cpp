/*
 * Answers the two engine buttons and keeps each engine's flag in MeadowRoom in step with its
 * sound. A start first looks for the diamond on its own rock, then exchanges the flag to true, so
 * that pressing again while the engine runs does nothing. The wrong rock's electricity follows
 * three seconds later by a delayed call, which stopWrongRockEngine has to cancel.
 */
#include "puzzles/meadow/audio_player.hpp"

#include <string>

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/meadow/meadow_room.hpp"

namespace quendral {
namespace {

/// Without the diamond the engine cannot start: its lamp blinks red and the button clunks, so the press is not lost.
void refuse(std::string_view rock) {
    const std::string id = std::string(rock) + "Refused";
    animator(id).play("Refused", 0, 0);
    sound(id).play();
}

}  // namespace

void AudioPlayer::playClip(std::size_t index) const {
    // An index past the end of the list is silently ignored, so an instance with fewer clips just
    // makes no sound.
    if (index < audioClips.size()) audioSource().playOneShot(*audioClips[index]);
}

void AudioPlayer::StartEngineActivatingWrongRock() {
    if (!meadow().dimondOnTheWrongRock) return refuse("WrongRock");
    if (std::exchange(meadow().wrongRockEngineActivated, true)) return;
    playClip(1);
    invoke("ActivateWrongRockEngineElectricity", 3);
}

void AudioPlayer::StartEngineActivatingRightRock() {
    if (!meadow().dimondOnTheRightRock) return refuse("RightRock");
    if (!std::exchange(meadow().rightRockEngineActivated, true)) playClip(0);
}

void stopWrongRockEngine() {
    // Taking the diamond from an engine that is not running changes nothing and makes no sound.
    if (!std::exchange(meadow().wrongRockEngineActivated, false)) return;
    auto& engine = named<AudioPlayer>("AudioPlayerInstance");
    engine.playClip(0);
    // If the diamond goes within three seconds of the start, the pending call would otherwise
    // light the electricity of a stopped engine.
    engine.cancelInvoke("ActivateWrongRockEngineElectricity");
    engine.wrongRockEndineElectricity->setActive(false);
}

REGISTER(AudioPlayer) {
    OPERATION(StartEngineActivatingWrongRock);
    OPERATION(StartEngineActivatingRightRock);
    type.operation("ActivateWrongRockEngineElectricity",
                   [](AudioPlayer& self) { self.wrongRockEndineElectricity->setActive(true); });
    type.operation("PlayAudioSource", [](AudioPlayer& self) { self.audioSource().play(); });
    type.operation("StopSound", [](AudioPlayer& self) { self.audioSource().stop(); });
    type.operation("StartDefaultFootStepsSound", [](AudioPlayer& self) { self.playClip(0); });
    type.operation("StartGrassFootStepsSound", [](AudioPlayer& self) {
        // The operation exists on every AudioPlayer, but only the one on "CameraController"
        // responds.
        if (self.name() == "CameraController") self.audioSource().play();
    });
}

EXTEND(RotateCam) { type.extension<MeadowRoom>(); }

}  // namespace quendral
