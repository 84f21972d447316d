// The rig's frame, from top to bottom.
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/camera_button.hpp"
#include "aids/photo/photo_state.hpp"
#include "controller/footsteps.hpp"
#include "controller/view_blend.hpp"
#include "dispatcher/drag.hpp"
#include "dispatcher/taps.hpp"
#include "platform/drawing/environment.hpp"
#include "platform/paths/path_follower.hpp"
#include "platform/scene/engine.hpp"
#include "platform/ui/input.hpp"

namespace quendral {
namespace {

/// The enabled look is the control itself, so a back control that looks disabled takes no press.
void showBackControl(const RotateCam& player) {
    if (!player.shouldActivateUI || player.sceneName == "New Game") return;
    const bool works = player.backShouldWork && !instance<CameraButton>().camUsed && !photoCameraInUse();
    thing("backON").setActive(works);
    thing("backOFF").setActive(!works);
    thing("BackWaits").setActive(!works && player.independentRotation && player.lerpCamRotation);
}

void turnSky(const RotateCam& player) {
    if (const auto& sky = instance<Environment>().sky) sky->setFloat("_Rotation", gameTime() * player.skyRotateSpeed);
}

bool fingerLifted() { return input().touchCount() > 0 && input().touch(0).over(); }

}  // namespace

void RotateCam::update() {
    passOnPreviewRequest();
    releaseRotationLock(*this);
    follower->moveToPath = true;
    replayQueuedTap(*this);
    followLead(*this);
    playFootsteps(*this);
    measureYaw(*this);
    for (const Area* area : areasHere()) runIfAny(area->everyFrame);
    showBackControl(*this);

    dispatchTap(*this);

    turnViewAtSaveMachine(*this);
    dragView(*this);
    followTouchPhase(*this);
    if (bridgeMovement) SmoothStop(*this);
    turnSky(*this);
}

void RotateCam::lateUpdate() {
    if (std::exchange(brlrl, false)) {
        auto& notes = instance<NotesManager>();
        notes.currentNote = noteName;
        notes.ShowNote();
    }
    if (fingerLifted()) blockUI = false;
    blendView(*this);
    // A ride begun in this frame must not be walked out of by a press in the next.
    showBackControl(*this);
}

}  // namespace quendral
