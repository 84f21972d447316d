// Takes the loading screen away as a scene begins, in the colour of the way the player came.
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/music/portal_transition_sound.hpp"

namespace quendral {
namespace {

constexpr std::string_view silentArrival = "DarkLoadingDisable";

std::string_view arrivalState() {
    const std::string checkpoint = store().getString("PlayerPositionSave");
    if (checkpoint == "PortalsExitElevator") return "GreenLoadingDisable";
    if (checkpoint == "PortalsStart" || checkpoint == "Explosion" || store().getBool("FirstTime")) return silentArrival;
    if (rig().sceneName == "NatureZone" || RotateCam::fromZone) return "NatureZoneDisable";
    return rig().sceneName == "WinterZone" ? "WinterZoneDisable" : "LoadingDisable";
}

class OutOfLoading : public Component {
public:
    FIELD(Ref<Animator>, loading);

    void onFirstFrame() override {
        const std::string_view state = arrivalState();
        if (state != silentArrival) instance<PortalTransitionSound>().PortalExit();
        loading->play(state, 0, 0);
    }
};

// Ahead of the restore and the rig, which both clear `fromZone`.
REGISTER(OutOfLoading) { type.order(-30); }

}  // namespace
}  // namespace quendral
