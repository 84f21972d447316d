// The emitter in front of the sensor panels. Held buttons in either house slide it along its rail and tilt it.
#pragma once

#include "puzzles/after_bridge/moving_part.hpp"

namespace quendral {

class MovingLaserMaze : public MovingPart {
public:
    FIELD(Ref<Object>, laserRotation);
    FIELD(std::string, moveTo, "null");    ///< Or "left" or "right".
    FIELD(std::string, rotateTo, "null");  ///< Or "up" or "down".
    FIELD(double, speed, 8);               ///< Units or degrees a second.
    FIELD(Vec3, movingVector);
    FIELD(Vec3, rotatingVector);

    void onFirstFrame() override;
    void update() override;

private:
    double stepped(double value, double least, double most, bool rises) const;
};

MovingLaserMaze& movingLaser();

/// Switches the beam, the emitter's motor and both panels.
void runLasers(bool running);

}  // namespace quendral
