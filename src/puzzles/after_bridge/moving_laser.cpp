/*
 * Moves a laser emitter by held buttons and reports where its beam lands. A button writes a
 * command string, which the emitter's per-frame update turns into a short clamped step and a sound
 * that follows the motion. Separately, each physics step casts a ray, stretches the drawn line to
 * the hit and offers the hit object's name to both sensor panels. Beam, emitter and panels are
 * switched together, since a panel checks its pattern only while enabled.
 */
#include "puzzles/after_bridge/moving_laser.hpp"

#include <algorithm>

#include "controller/rotate_cam.hpp"
#include "platform/drawing/line.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/classes.hpp"
#include "platform/scene/engine.hpp"
#include "puzzles/after_bridge/houses_maze.hpp"
#include "puzzles/after_bridge/sensor_panel.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/on_mouse_check.hpp"

namespace quendral {
namespace {

constexpr double leftEnd = -558;
constexpr double rightEnd = -432;
constexpr double leastTilt = -65;
constexpr double mostTilt = 240;

/// The emitter's beam. It lights the sensor that it ends on, and the inset follows it from panel to panel.
class LaserRayFree : public Component {
public:
    FIELD(Ref<Object>, LaserEnd);
    FIELD(LayerMask, layerMask);
    FIELD(Vec3, raycastEndPos);
    FIELD(double, laserLength);

    void opa() { setEnabled(false); }

    /// It runs for a moment as the scene starts, to find its length.
    void onFirstFrame() override { invoke("opa", 0.3); }

    void fixedUpdate() override {
        const auto hit = raycast({object().position(), object().forward()}, layerMask);
        if (!hit) return LaserEnd->setActive(false);
        raycastEndPos = object().toLocal(hit->point);
        laserLength = raycastEndPos.z;
        const double drawn = LaserEnd->activeSelf() ? laserLength : 1000;
        object().get<Line>().points.at(1) = {0, 0, drawn};
        LaserEnd->setLocalZ(drawn);
        LaserEnd->setActive(true);

        const std::string& target = hit->object->name;
        // For a zone's name receiveBeam returns false, so hitting the zone turns the inset without
        // lighting a sensor.
        if (rightPanel().receiveBeam(target) || target == "ZoneAfterBridge3") watchPanel(true);
        if (leftPanel().receiveBeam(target) || target == "ZoneAfterBridge2") watchPanel(false);
    }

private:
    static void watchPanel(bool red) {
        if (!rig().at({"T_FirstHouseArrows", "T_SecondHouseArrows"})) return;
        animator("assistanceCamLasers").setBool("redPower", red);
        animator("assistanceCamLasers").setBool("yellowPower", !red);
    }
};

REGISTER(LaserRayFree) { OPERATION(opa); }

// The member pointer lets one function serve both commands. A press does nothing until the first
// house's maze is complete, but a release clears the command unconditionally, so none can stick.
HeldButton arrow(std::string_view name, std::string MovingLaserMaze::*command, const char* way) {
    return {.name = name,
            .held =
                [=] {
                    if (!firstHouseMaze().completed) return;
                    progress().saveAfterBridgeOrInCaveObjects = true;
                    movingLaser().*command = way;
                },
            .released = [=] { movingLaser().*command = "null"; }};
}

const HeldButtonEntry right(arrow("LaserRightMove", &MovingLaserMaze::moveTo, "right"));
const HeldButtonEntry left(arrow("LaserLeftMove", &MovingLaserMaze::moveTo, "left"));
const HeldButtonEntry up(arrow("LaserRotateUp", &MovingLaserMaze::rotateTo, "up"));
const HeldButtonEntry down(arrow("LaserRotateDown", &MovingLaserMaze::rotateTo, "down"));

}  // namespace

MovingLaserMaze& movingLaser() { return named<MovingLaserMaze>("movingLaserMaze"); }

void runLasers(bool running) {
    named<LaserRayFree>("laserRayFreeScript").setEnabled(running);
    movingLaser().setEnabled(running);
    rightPanel().setEnabled(running);
    leftPanel().setEnabled(running);
}

/// This comes after the restore. A tilt below zero reads back as nearly a whole turn.
void MovingLaserMaze::onFirstFrame() {
    movingVector = object().localPosition();
    rotatingVector = laserRotation->localEuler();
    // The tilt runs from -65 to 240, and -65 reads back as 295. The limit lies midway between 240
    // and 295, at 267.5, so 295 becomes -65 again while 240 stays.
    if (rotatingVector.z > (mostTilt + leastTilt + 360) / 2) rotatingVector.z -= 360;
}

// Aims 0.2 past the clamped value and moves there at speed. At 8 a second, a frame of 1/60 s moves
// 0.13, and a frame longer than 0.025 s is held to 0.2. At an end the value settles 0.2 beyond it,
// at -431.8 on the right.
double MovingLaserMaze::stepped(double value, double least, double most, bool rises) const {
    constexpr double longestStep = 0.2;
    const double goal = std::clamp(value, least, most) + (rises ? longestStep : -longestStep);
    return moveTowards(value, goal, speed * deltaTime());
}

void MovingLaserMaze::update() {
    // Cleared before the steps below, so that followMotion hears only of movement made since.
    object().hasChanged = laserRotation->hasChanged = false;
    if (audio->volume <= quietVolume) audio->pause();
    if (moveTo != "null") {
        progress().afterBridgeLaserPosition = object().localPosition();
        movingVector.x = stepped(movingVector.x, leftEnd, rightEnd, moveTo == "right");
        object().setLocalPosition(movingVector);
    }
    if (rotateTo != "null") {
        progress().afterBridgeLaserRotation = laserRotation->localEuler();
        // Down raises the angle, toward 240. The step works on the kept vector, because a tilt of
        // -65 read back as 295 would be clamped to 240.
        rotatingVector.z = stepped(rotatingVector.z, leastTilt, mostTilt, rotateTo == "down");
        laserRotation->setLocalEuler(rotatingVector);
    }
    followMotion(object().hasChanged || laserRotation->hasChanged, 0.2);
}

REGISTER(MovingLaserMaze) {}

EXTEND(AnimationManager) {
    type.operation("redPowerToFalse", [] {
        for (const char* panel : {"redPower", "yellowPower"}) animator("assistanceCameraAnim").setBool(panel, false);
    });
}

}  // namespace quendral
