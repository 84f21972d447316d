/*
 * Opens and closes the hint and pause overlays, of which one at a time may hold the screen, and
 * handles the rating request. The claim lies in the rig: open() writes the owner's name to
 * `screenBlock` and clears `screenIsFree`, and LerpItemsTransforms::update undoes both once the
 * closing mover has arrived. The corner buttons are redrawn at each of these changes. The hint
 * button also serves the rating and, late in the game, the fake drone.
 */
#include "aids/hints/overlays.hpp"

#include "aids/hints/drone_screens.hpp"
#include "aids/hints/hint_manager.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/camera_button.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/end_room/explosion_activation.hpp"

namespace quendral {
namespace {

constexpr double openingSpeed = 0.7;
constexpr double closingSpeed = 3;

// Both flags change together, so the camera button and the gallery agree on whether something
// covers the view.
void markOpen(bool open) { instance<GalleryViewMode>().inGallery = instance<CameraButton>().camUsed = open; }

struct Overlay {
    std::string_view owner;  ///< Its name in `screenBlock`.
    std::string_view toggle;
    std::string_view mover;
    std::string_view holder;
    std::string_view openPlace;
    std::string_view closedPlace;

    // Stays true while the overlay is closing, until its mover has arrived.
    bool ownsScreen() const { return rig().screenBlock == owner; }

    // The owner may toggle again at any time, even halfway through closing. The other overlay has
    // to wait: after "PauseMenu" starts to close, the hint button is still refused until the pause
    // mover comes to rest.
    bool mayToggle() const {
        return !rig().inInspectItemsMode && !instance<NotesManager>().inNoteMode &&
               (rig().screenIsFree || ownsScreen());
    }

    void open() const {
        // The claim is made before the slide, because slide ends by redrawing the corner buttons
        // from it.
        rig().screenBlock = owner;
        rig().screenIsFree = false;
        slide(true);
    }

    // The screen is not released here; that waits for the mover's arrival.
    void close() const { slide(false); }

    /// The mover only drifts it into place; the holder's own clip brings it in from the corner.
    void slide(bool in) const {
        markOpen(in);
        show(holder);
        animator(holder).setBool("open", in);
        named<LerpItemsTransforms>(mover).moveTo(thing(in ? openPlace : closedPlace), in ? openingSpeed : closingSpeed);
        showOverlayToggles();
    }
};

// The strings are matched by position, so they must keep the order of the struct's fields.
constexpr Overlay hintOverlay{"HintMenu",
                              "HintButton",
                              "hintLerpTransforms",
                              "hintScreensHolder",
                              "hintActivationEndTarget",
                              "hintDeactivationEndTarget"};
constexpr Overlay pauseOverlay{"PauseMenu",
                               "PauseButton",
                               "pauseLerpTransforms",
                               "pauseScreensHolder",
                               "pauseActivationEndTarget",
                               "pauseDeactivationEndTarget"};

/// An overlay that was open when the last phase began must still close, so the drone is not gone until then.
bool droneHasTurned() {
    // Most scenes may lack the machine, so it is looked up as a pointer and tested.
    const auto* machine = findInstance<ExplosionActivation>();
    return machine && machine->lastPhase && rig().sceneName == "Base" && !(overlayOpen() && hintOverlay.ownsScreen());
}

void sendFakeDroneAway() {
    // Elsewhere the press is simply swallowed: HintButton returns after this call, so the real
    // overlay stays shut.
    if (!rig().at("T_DIAMONDMACHINE")) return;
    instance<ExplosionActivation>().blocked = false;
    animator("fakeHinty").play("HintyBlockOff");
}

void dismissRating() {
    rig().rate = false;
    markOpen(false);
    animator("hintyRate").play("AnimIn");
}

}  // namespace

/// The camera button, which does nothing under an overlay, steps aside until the screen is given back: in its corner
/// it would cover the menu's panel.
void showOverlayToggles() {
    bool held = false;
    for (const Overlay* overlay : {&hintOverlay, &pauseOverlay}) {
        Animator& toggle = animator(overlay->toggle);
        // During closing the overlay still owns the screen but is no longer open, so its close
        // mark goes at once while the camera button stays away and the other toggle keeps waiting.
        toggle.setBool("open", overlayOpen() && overlay->ownsScreen());
        toggle.setBool("waits", !rig().screenIsFree && !overlay->ownsScreen());
        held = held || overlay->ownsScreen();
    }
    thing("CameraButtonPlace").setActive(!held);
}

LerpItemsTransforms& hintMover() { return named<LerpItemsTransforms>(hintOverlay.mover); }

void closeHintOverlay() {
    // The drone's own clip has to be started here because Overlay::close knows only the holder and
    // mover.
    animator("camDroneHolderAnim").play("CamDroneDisappearing");
    hintOverlay.close();
}

void takeInterfaceAway() {
    rig().canvas->setActive(false);
    // A rating request passes this test too, but neither overlay owns the screen then, so nothing
    // is closed.
    if (!overlayOpen()) return;
    if (hintOverlay.ownsScreen()) closeHintOverlay();
    if (pauseOverlay.ownsScreen()) pauseOverlay.close();
}

void requestRating() {
    if (store().getBool("RateApp")) return;
    rig().rate = true;
    // Stored as soon as the request appears, so it counts as asked even if the player never
    // dismisses it.
    store().setBool("RateApp", true);
    animator("hintyRate").play("AnimOut");
    instance<GalleryViewMode>().inGallery = true;
}

// The order of the tests matters: the turned drone and the rating take the press before the
// overlay rules are consulted. HintSolutionExit calls this twice in a row, which closes the
// overlay and opens it again with screens chosen anew.
void AnimationManager::HintButton() {
    if (droneHasTurned()) return sendFakeDroneAway();
    if (rig().rate && rig().sceneName != "Base") return dismissRating();
    if (hints().hintyDisassembled || !hintOverlay.mayToggle()) return;
    if (!overlayOpen()) {
        // Chosen before the overlay slides in, so that it does not arrive with the previous
        // puzzle's screens.
        chooseDroneScreens();
        hintOverlay.open();
    } else if (!hints().hintyActivated) {
        closeHintOverlay();
    }
}

void AnimationManager::PauseButton() {
    // The rating request counts as an open overlay, but is not this button's to close.
    if (!pauseOverlay.mayToggle() || (rig().rate && !pauseOverlay.ownsScreen())) return;
    // An overlay that is still closing counts as not open, so a press during that time opens it
    // again.
    if (overlayOpen()) return pauseOverlay.close();
    pauseOverlay.open();
}

EXTEND(RotateCam) { type.operation("RequestRating", requestRating); }

EXTEND(AnimationManager) {
    OPERATION(HintButton);
    OPERATION(PauseButton);
}

}  // namespace quendral
