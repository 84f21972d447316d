// The camera rig: where the player stands, how the view turns and what the finger is doing.
//
// Only what every zone shares is declared here. A zone or an aid keeps its own state in an Extension, reached
// with room<T>(), and finds its scenery by id (stage.hpp).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "controller/stage.hpp"

namespace quendral {

class Camera;
class CameraShaker;
class PathFollower;
class Renderer;

class RotateCam : public Component {
public:
    // These cross a scene load: the drag that the dungeon's cabin hands over, and the return from a season zone.
    STATIC_FIELD(RotateCam, Vec3, changeTouchOffset);
    STATIC_FIELD(RotateCam, double, changeSceneRotation);
    STATIC_FIELD(RotateCam, bool, fromZone);

    FIELD(Ref<Object>, mainCharacter);  ///< Carries the rig; lifts and platforms take it as their child.
    FIELD(Ref<Object>, cam);            ///< The rig's own object: walks move it and drags turn it.
    FIELD(Ref<PathFollower>, follower);
    FIELD(Ref<Camera>, mainCamera);
    FIELD(Ref<CameraShaker>, camShaker);
    FIELD(Ref<Object>, canvas);
    FIELD(Ref<Object>, InventoryCanvas);
    FIELD(std::string, sceneName);
    FIELD(std::string, language, "English");

    // Where the player is.
    FIELD(std::string, lastCollider, "null");  ///< The viewpoint stood at or walked to.
    FIELD(std::string, previousCollider);
    FIELD(std::string, raycastCheckOptimization, "Start");  ///< The zone.
    FIELD(bool, onTheWay);
    FIELD(bool, pressedOnTheWay);
    FIELD(std::string, onWayCollider, "NO");  ///< The tap that waits for the walk to end.
    FIELD(bool, backShouldWork);
    FIELD(bool, itemActionsAllowed, true);
    FIELD(bool, enoughSpaceForCamera, true);
    FIELD(bool, advCamAllowed, true);

    // Footsteps.
    FIELD(std::string, whatStepShouldPlay, "Grass");
    FIELD(bool, shouldTriggerSoundChange);
    FIELD(bool, startSoundForward);
    FIELD(bool, startSoundBackwards);

    // The view's blend toward a walk's look target.
    FIELD(Ref<Object>, B);
    FIELD(bool, rotateCam);  ///< A blend begins after this frame.
    FIELD(bool, rotateAtoB);
    FIELD(bool, changeByY);  ///< The blend, not the finger, owns the yaw.
    FIELD(double, startDistance);
    FIELD(double, delta);
    FIELD(Vec3, initialRotation);
    FIELD(Vec3, rotateController);
    FIELD(bool, lerpCamRotation);      ///< The view is turning between a save machine and its diamond holder.
    FIELD(bool, independentRotation);  ///< Drags are held off meanwhile.

    // Dragging the view.
    FIELD(bool, shouldRotate1, true);
    FIELD(bool, shouldRotateOnTouch);
    FIELD(double, sensitivity, 0.2);
    FIELD(double, angle);        ///< The yaw in (-180, 180].
    FIELD(double, betterAngle);  ///< The yaw in [0, 360).
    FIELD(bool, useBetterAngle);
    FIELD(Vec3, rotation);
    FIELD(Vec3, oldRotation);
    FIELD(bool, oldRotationEqualsCamRotation);
    FIELD(bool, inTransitionFirstTime);  ///< No drag since the last walk began.
    FIELD(Vec3, touchReference);
    FIELD(Vec3, touchOffset);
    FIELD(bool, isRotating);
    FIELD(bool, movedWhileShouldRotateOff);
    FIELD(bool, norm);  ///< The next drag gives the back control back.

    // The yaw's limits: those of the way hold until the view has turned into the destination's range.
    FIELD(int, rotateNumber, 1);
    FIELD(int, rotatePref, 1);
    FIELD(bool, lockRotation, true);
    FIELD(bool, blockRotation);
    FIELD(double, minRotation, -500000);
    FIELD(double, maxRotation, 500000);
    FIELD(double, rotationMin);
    FIELD(double, rotationMax);
    FIELD(double, yawLimitMin);  ///< What the destination's preset comes to; only for reading.
    FIELD(double, yawLimitMax);

    // Taps.
    FIELD(LayerMask, layerMask);
    FIELD(bool, raycastAllowed, true);
    FIELD(bool, shouldRayCastAfterEnd, true);  ///< Cleared by a drag, until 0.2 s after its end.
    FIELD(bool, touchEnded);
    FIELD(bool, lastFix);  ///< This touch must not tap.
    FIELD(bool, blockUI);  ///< This touch began on the interface.
    FIELD(bool, onBlockUI);

    // Crossing the long bridge under a held finger.
    FIELD(bool, bridgeMovement);
    FIELD(bool, smoothStop);
    FIELD(bool, smoothFirstTime, true);
    FIELD(double, temp);  ///< The x at which the finger was lifted.

    // The inventory and the overlays.
    FIELD(bool, emptySlot, true);
    FIELD(int, whichCell, 1);
    FIELD(int, selectedCell);
    FIELD(int, fixedWhichSell);
    FIELD(bool, animEnded);
    FIELD(bool, shouldActivateUI, true);
    FIELD(bool, inInspectItemsMode);
    FIELD(bool, screenIsFree, true);
    FIELD(std::string, screenBlock);
    FIELD(bool, rate);
    FIELD(bool, quickSolutionCanBeUsed, true);
    FIELD(bool, hintSolutionCanBeUsed, true);
    FIELD(bool, brlrl);  ///< The note `noteName` opens after this frame.
    FIELD(std::string, noteName);

    FIELD(double, skyRotateSpeed, 0.2);

    bool at(const Names& viewpoints) const { return viewpoints.has(lastCollider); }
    bool inZone(std::string_view zone) const { return raycastCheckOptimization == zone; }
    bool inMenu() const { return sceneName == "Main Menu" || sceneName == "New Game"; }

    /// Stands the view at a yaw, with no blend running and the drag going on from there.
    void faceYaw(double yaw);
    /// Puts both the present and the destination's clamp preset.
    void setPreset(int preset) { rotateNumber = rotatePref = preset; }
    /// Blends the view from where it is toward a new look target.
    void lookToward(Object& target);

    void ButtonBack();
    void PlaySomeSound(AudioClip& clip);
    void PlaySomeSound(std::string_view clip);
    static void ObjectsOffOrOn(Object& parent, std::string_view childName, bool active);
    static void ProgressBar(Renderer& screen, int progress);

    void onCreate() override;
    void onFirstFrame() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerEnter(Object& volume) override;
};

RotateCam& rig();

template <class T> T& room() { return rig().extension<T>(); }

Routine SetActiveFalseWithDelay(Ref<Object> object, double delay);

/// A state hook that has the rig run one of its operations a moment after the state is entered, as a motor starts a
/// moment after it is told to move.
struct DelayedRigCall {
    std::string_view hook;
    std::string_view operation;
    double delay;
};
/// Defines the hooks as the program starts: `const bool motors = callOnEntry({{"Bridge", "T", 0.1}});`.
bool callOnEntry(std::initializer_list<DelayedRigCall> hooks);

}  // namespace quendral
