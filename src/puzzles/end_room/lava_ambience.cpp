/*
 * Builds a loop's sound name from its number, so 1 is "cheerLava1", and runs the fades as routines
 * on the rig.
 */
#include "puzzles/end_room/lava_ambience.hpp"

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"

namespace quendral {
namespace {

constexpr int atFork = 1;

AudioSource& lava(int number) { return sound("cheerLava" + std::to_string(number)); }

void fadeIn(int number) {
    lava(number).play();
    rig().start(StartFade(lava(number), 1.5, 1));
}

void fadeOut(int number, double seconds) { rig().start(StartFadeWithStop(lava(number), seconds, 0)); }

}  // namespace

void fadeForkLavaIn() {
    rig().stopAllRoutines();
    fadeIn(atFork);
}

void fadeForkLavaOut(double seconds) {
    rig().stopAllRoutines();
    fadeOut(atFork, seconds);
}

void crossfadeLava(int from, int to) {
    // This has to come before the fades, or it would end them too. The old loop goes in 1 second
    // while the new one rises over 1.5.
    rig().stopAllRoutines();
    fadeOut(from, 1);
    fadeIn(to);
}

}  // namespace quendral
