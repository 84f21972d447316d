// The winter season's laser gun. Nothing changes the red crystal, which is right from the start.
#include "controller/rotate_cam.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/season/colour_selector.hpp"
#include "puzzles/season/laser_gun.hpp"

namespace quendral {

// An obstacle's row gives its colour and then the crystals it guards: the red one guards cyan and
// purple, while the purple and orange ones guard none.
SeasonLaserGunWinter::SeasonLaserGunWinter()
    : LaserGun(WinterGun, {{"orange", "orange", "blue"},
                           {"green", "purple", "green"},
                           {"purple", "purple", "orange"},
                           {"blue", "blue", "cyan"},
                           {"red", "red", "red"},
                           {"cyan", "cyan", "purple"},
                           {"yellow", "orange", "yellow"}}),
      obstacles_{{{"blue", "green"},
                  {"red", {"cyan", "purple"}},
                  {"purple"},
                  {"orange"},
                  {"yellow", "orange"},
                  {"cyan", "blue"},
                  {"green", "yellow"}}} {
    for (Obstacle& obstacle : obstacles_) {
        // The colour is the stem of both names: "blue" declares "blueBroken" and
        // "blueCrystalObstacle".
        declare(obstacle.colour + "Broken", obstacle.broken);
        declare(obstacle.colour + "CrystalObstacle", obstacle.animator);
    }
}

ColourSelector& SeasonLaserGunWinter::selector() const { return instance<MoveTouchColorSelector2>(); }

// One pass serves both kinds of target. An obstacle breaks only under a shot of its own colour,
// and a crystal is painted only once the obstacle that guards it is broken: the green crystal
// keeps its colour until the blue obstacle has gone.
void SeasonLaserGunWinter::strike(Object& target) {
    const std::string crystal = colourIn(target.name, "Crystal");
    for (Obstacle& obstacle : obstacles_) {
        if (obstacle.colour == color && color == colourIn(target.name, "Obstacle")) {
            obstacle.broken = true;
            obstacle.animator->play("Breaking");
        }
        if (obstacle.broken && obstacle.guards.has(crystal)) paint(crystal);
    }
    // This stands outside the loop, so the effect moves to the target whether or not the shot
    // broke or painted anything.
    shootCrystalChangePE->object().parent()->setPosition(target.position());
}

void SeasonLaserGunWinter::showProgress() {
    for (const Obstacle& obstacle : obstacles_) {
        // The clip is put at its end, so an obstacle that was broken earlier does not break again
        // in view.
        if (obstacle.broken) PlayAtEnd(*obstacle.animator, "Breaking");
    }
}

// Only the camera's yaw is taken; the other two angles are held at zero.
void SeasonLaserGunWinter::lateUpdate() { laserGun->setEuler({0, rig().cam->euler().y, 0}); }

REGISTER(SeasonLaserGunWinter) { type.singleton(); }

namespace {

/// Marks this puzzle's interior; the gun does all of its work.
class WinterSeason2Maze : public Component {};

REGISTER(WinterSeason2Maze) {}

}  // namespace
}  // namespace quendral
