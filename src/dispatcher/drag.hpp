// The finger on the view: turning it, and crossing the long bridge.
#pragma once

namespace quendral {

class RotateCam;

/// Once the view has turned into the destination's range, the destination's preset takes over.
void releaseRotationLock(RotateCam& player);
void measureYaw(RotateCam& player);
void dragView(RotateCam& player);
void followTouchPhase(RotateCam& player);

/// The few steps that the player still takes on the bridge after lifting the finger.
void SmoothStop(RotateCam& player);

}  // namespace quendral
