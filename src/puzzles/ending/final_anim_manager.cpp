// The events of the rides out of the wreck and of the very last cut-scene.
#include "aids/hints/overlays.hpp"
#include "aids/services/achievements.hpp"
#include "aids/services/events.hpp"
#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_manager.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/ending/last_floor_manager.hpp"
#include "puzzles/music/music_box.hpp"

namespace quendral {
namespace {

// Shared by GameEnd() and by the other manager's "AnimEnd".
void storeCompletion() { SaveManager::SaveBool("GameCompleted", true); }

// Its methods are reached by the names registered below. Its fades run on this component and not
// on the rig, so stopping the rig's routines does not end them.
class FinalAnimManager : public Component {
public:
    FIELD(LastFloorManager::Glows, FB_doors);
    FIELD(Ref<AudioSource>, elevator);
    FIELD(Ref<AudioSource>, heavyWind);
    FIELD(Ref<AudioSource>, labDoor);
    FIELD(Ref<AudioSource>, ringing);
    FIELD(Ref<Object>, finalButtons);

    void LightsOn() {
        // The objects are made active first, as a fade on an inactive one would not be seen.
        for (const auto& glow : FB_doors) {
            glow->object().setActive(true);
            glow->fade(false);
        }
    }

    void HeavyWindOn() { fadeIn(*heavyWind, 2); }
    void HeavyWindoff() { start(StartFadeWithStop(heavyWind, 2, 0)); }
    void LabDoorSFX() { labDoor->play(); }
    void ElevatorUp() { fadeIn(*elevator, 0.5); }

    // Replaces the clip that ElevatorUp() started with the closing one, which plays once because
    // looping is turned off. The volume stays where the fade has brought it.
    void ElevatorEnd() {
        elevator->clip = named<AudioClip>("elevatorEndSound");
        elevator->loop = false;
        elevator->play();
    }

    void Ringing() { ringing->play(); }

    // Fades out the lava of the corridor's far part as well, which belongs to LastFloorManager,
    // and in half the time of the ringing.
    void RingingStop() {
        start(StartFadeWithStop(lastFloor().endLava2, 1, 0));
        start(StartFadeWithStop(ringing, 2, 0));
    }

    // Everything is logged and stored before the quit is scheduled. invoke() finds "MyQuit" by its
    // name, so that must match the operation registered below.
    void GameEnd() {
        LogFinishedGameEvent();
        setCheckpoint("Nothing");
        unlockAchievement("achievement_the_end");
        storeCompletion();
        invoke("MyQuit", 10);
    }

private:
    // Does not set the volume to 0 beforehand, unlike the platform's motor.
    void fadeIn(AudioSource& source, double duration) {
        source.play();
        start(StartFade(source, duration, 1));
    }
};

// The operation's name, then the sound that the rig plays for it.
constexpr std::pair<const char*, const char*> clipsOnTheRig[] = {
    {"MetalStep", "stepMetal1"}, {"MetalStep2", "stepMetal2"}, {"MetalStep3", "stepMetal3"},
    {"ScanUp", "roboticUp"},     {"ScanDown", "roboticDown"},  {"HeavyBreathing", "heavyBreathing"},
    {"Scary", "scary"},
};

REGISTER(FinalAnimManager) {
    type.singleton();
    // The lambda copies its row, so each operation keeps its own sound.
    for (const auto& row : clipsOnTheRig) type.operation(row.first, [row] { rig().PlaySomeSound(row.second); });
    OPERATION(LightsOn);
    OPERATION(HeavyWindOn);
    OPERATION(HeavyWindoff);
    OPERATION(LabDoorSFX);
    OPERATION(ElevatorUp);
    OPERATION(ElevatorEnd);
    OPERATION(Ringing);
    OPERATION(RingingStop);
    OPERATION(GameEnd);
    type.operation("InterfaceOff", takeInterfaceAway);
    type.operation("AnimEnd", [] { lastFloor().arrive(); });
    type.operation("MusicEnd", [] { instance<MusicBox>().StopMusic(5); });
    type.operation("MyQuit", [] { engine().quit(); });
}

// Has no state, and exists to carry its own "AnimEnd": here that stores the completion, while on
// FinalAnimManager the same name ends the ride.
class TheVeryLastAnimManager : public Component {};

REGISTER(TheVeryLastAnimManager) { type.operation("AnimEnd", storeCompletion); }

}  // namespace
}  // namespace quendral
