// The handlers that any zone's clips may raise: sounds, fades, shakes and button releases.
#include "puzzles/animation_manager.hpp"

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/animation/camera_shaker.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

// Pairs an event name with what it acts on. The table decides what the subject is: a sound for the
// rig to play, a clip, an audio source or an animator's bool.
struct Handler {
    const char* operation;
    const char* subject;
};

constexpr Handler clipsOnTheRig[] = {
    {"PlayButtonClickAudio", "buttonClick"},  {"PlayButtonClick1Audio", "buttonClick1"},
    {"PlayCallBellAudio", "callBell"},        {"PlayLiftSoundAudio", "liftSound"},
    {"PlayPortalMixSound", "portalMixSound"},
};

// These replace the clip on the object's own source, so a later PlayAudio there plays the one set
// last.
constexpr Handler clipsOnOwnSource[] = {
    {"PlayRoboticUpAudio", "roboticUp"},
    {"PlayRoboticDownAudio", "roboticDown"},
    {"PlayLongScannerAudio", "scannerMovementLongSound"},
    {"PlayShortScannerAudio", "scannerMovementShortSound"},
};

constexpr Handler sources[] = {
    {"PlayCameraFlashSound", "cameraFlashAS"},
    {"LaserCut", "laserCutAS"},
    {"PlayPlantSound", "plantAS"},
};

/// Each clears a bool of the animator that raised it, so a button comes free wherever the player has gone since.
constexpr Handler releases[] = {
    {"Button1PressedToFalse", "button1Pressed"},
    {"Button2PressedToFalse", "button2Pressed"},
    {"Button3PressedToFalse", "button3Pressed"},
    {"Button4PressedToFalse", "button4Pressed"},
    {"LaunchButtonPressedToFalse", "launchButtonPressed"},
    {"ButtonHolder2BoolToFalse", "pressed"},
    {"HouseMazeArrowsBoolToFalse", "pressed"},
    {"HouseMazeBoolToFalse", "pressed"},
    {"PowerBoolToFalse", "pressed"},
    {"WinterZoneButtonsToFalse", "pressed"},
    {"WinterZoneButtons2ToFalse", "pressed"},
    {"ZipToFalse", "zip"},
    {"ForceFieldProtectToFalse", "protect"},
    {"MountainFirstElevatorActivateToFalse", "activate"},
    {"FirstMinigameButtonActivateToFalse", "activate"},
};

/// Machines whose fades go to a source of their own, whatever the event names.
struct MachineSound {
    std::string_view machine;
    std::string_view source;
    // Plays the source as it fades in, and stops it three seconds after a fade-out begins.
    bool startsAndStops = false;
    // Plays the source again as the fade-out begins, so that there is something to hear fading.
    bool restartsToFadeOut = false;
};

constexpr MachineSound machineSounds[] = {
    {"ScannerDrone", "scannerDroneAS"},
    {"ElevatorAnim", "dungeonElevator", true},
    {"TreeAnim", "nurseryTreeAS", true, true},
};

// Takes the source by value, because the coroutine outlives the call that started it and a
// reference could dangle.
Routine DisableAudioSource(Ref<AudioSource> source, double delay) {
    co_await seconds(delay);
    source->stop();
}

// A matching row replaces the source that the event named; without one, that source is faded. For
// "ElevatorAnim", fading in plays "dungeonElevator" and raises it to 1 over a second. Fading out
// lowers it to 0 and stops it later. "TreeAnim" does the same but also plays its source before
// fading out, and "ScannerDrone" only has its source replaced.
void fadeSource(AnimationManager& self, Ref<AudioSource> source, bool in) {
    for (const MachineSound& row : machineSounds) {
        if (row.machine != self.name()) continue;
        source = sound(row.source);
        if (in ? row.startsAndStops : row.restartsToFadeOut) source->play();
        // The delay of three seconds outlasts the fade of one, so the stop does not cut the fade
        // short.
        if (!in && row.startsAndStops) self.start(DisableAudioSource(source, 3));
    }
    self.start(StartFade(source, 1, in ? 1 : 0));
}

void describeSounds(ClassBuilder<AnimationManager>& type) {
    // Each handler copies its row. The loop variable is gone by the time a clip raises the event,
    // so capturing it by reference would dangle.
    for (const Handler row : clipsOnTheRig) type.operation(row.operation, [row] { rig().PlaySomeSound(row.subject); });
    for (const Handler row : sources) type.operation(row.operation, [row] { sound(row.subject).play(); });
    for (const Handler row : clipsOnOwnSource) {
        type.operation(row.operation, [row](AnimationManager& self) {
            self.thisAudioSource().clip = named<AudioClip>(row.subject);
            self.thisAudioSource().play();
        });
    }
    // Both sources are stopped first, so that nothing they were playing runs on under the end
    // sound.
    type.operation("PlayLiftSoundEndAudio", [] {
        sound("sfxAudioSource").stop();
        sound("backUpSfxAudioSource").stop();
        rig().PlaySomeSound("liftSoundEnd");
    });
    // The volume comes from the clip's event and stays on the source afterwards. Whatever clip the
    // source holds is played.
    type.operation("PlayAudio", [](AnimationManager& self, double volume) {
        self.thisAudioSource().volume = volume;
        self.thisAudioSource().play();
    });
    // Registers four operations, a fade each way in two forms. "AudioSourceFadeIn" takes its
    // source from the event and goes through the machine table, while "ThisAudioSourceFadeIn"
    // fades the object's own source and skips the table.
    for (const bool in : {true, false}) {
        const std::string fade = in ? "AudioSourceFadeIn" : "AudioSourceFadeOut";
        type.operation(
            fade, [in](AnimationManager& self, Ref<AudioSource> source) { fadeSource(self, std::move(source), in); });
        type.operation("This" + fade,
                       [in](AnimationManager& self) { self.start(StartFade(self.thisAudioSource(), 1, in ? 1 : 0)); });
    }
}

// The strength is passed twice, for both of the shake's first two values. The unused instance is
// there to fit the form in which an operation with an argument is called.
void ShakeOnceHard(AnimationManager&, double strength) { rig().camShaker->shakeOnce(strength, strength, 0, 0.2); }

}  // namespace

void AnimationManager::ShakeCamera() { rig().camShaker->startShake(6, 8, 0.1); }
void AnimationManager::StopCameraShake(double fadeOutTime) { rig().camShaker->fadeOut(0, fadeOutTime); }

REGISTER(AnimationManager) {
    type.singleton();
    describeSounds(type);
    // The animator is looked up when the event arrives, not here. That lets many rows share the
    // bool "pressed" and still clear it only on the object whose clip raised the event.
    for (const Handler row : releases) {
        type.operation(row.operation,
                       [row](AnimationManager& self) { self.thisAnimator().setBool(row.subject, false); });
    }
    OPERATION(ShakeCamera);
    // The lambda drops the instance, which the static function has no parameter for.
    type.operation("StopCameraShake", [](AnimationManager&, double time) { AnimationManager::StopCameraShake(time); });
    type.operation("ShakeOnce", [](AnimationManager& self) { ShakeOnceHard(self, 32); });
    type.operation("ShakeOnceHard", ShakeOnceHard);

    // Flags of the rig that a clip sets as it ends.
    type.operation("SetBackShouldWorkTrue", [] { rig().backShouldWork |= rig().canvas->activeSelf(); });
    type.operation("SetRotateNumberToMinusOne", [] { rig().rotateNumber = -1; });
    type.operation("SetRotateNumberTo3", [] { rig().rotateNumber = 3; });
    type.operation("SetShouldRotate1ToTrue", [] { rig().shouldRotate1 = true; });
    type.operation("SetAnimEndedToTrue", [] { rig().animEnded = true; });
    type.operation("BridgeMovementToTrue", [] { rig().bridgeMovement = true; });
    type.operation("LastFixTrue", [] { rig().lastFix = true; });
}

}  // namespace quendral
