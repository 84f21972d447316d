/*
 * Turns names of sounds, objects and animators into actions that table rows run later. Each name
 * is looked up when its action runs, and fades are routines on the rig, so stop() ends them along
 * with anything else running there.
 */
#include "puzzles/portals/cues.hpp"

#include "controller/fades.hpp"
#include "controller/rotate_cam.hpp"

namespace quendral::cue {

// Runs them in the order listed, which matters around stop(): a fade listed before it is cut off.
Action all(std::vector<Action> cues) {
    return [cues = std::move(cues)] {
        for (const Action& cue : cues) cue();
    };
}

void stop() { rig().stopAllRoutines(); }

// The closure keeps only a view of the name, so the text must outlive the action, as a literal
// does.
Action play(std::string_view source) {
    return [=] { sound(source).play(); };
}

Action resume(std::string_view source) {
    // A source paused partway goes on from there; one at zero is started.
    return [=] { sound(source).time() != 0 ? sound(source).unpause() : sound(source).play(); };
}

Action fade(std::string_view source, double target, double duration) {
    return [=] { rig().start(StartFade(sound(source), duration, target)); };
}

Action rise(std::string_view source, double target, double duration) {
    return all({play(source), fade(source, target, duration)});
}

Action out(const Names& sources, double duration) {
    return [=] {
        for (const auto source : sources) rig().start(StartFadeWithStop(sound(source), duration, 0));
    };
}

Action on(const Names& objects) {
    return [=] { show(objects); };
}

Action off(const Names& objects) {
    return [=] { hide(objects); };
}

Action glow(const Names& animators, bool enable) {
    return [=] {
        for (const auto id : animators) animator(id).setBool("enable", enable);
    };
}

Action restart(const Names& animators, std::string_view state) {
    return [=] {
        for (const auto id : animators) animator(id).play(state, 0, 0);
    };
}

Action light(Color LightingChanging::*sky, Color LightingChanging::*ground) {
    return [=] {
        auto& lighting = instance<LightingChanging>();
        lighting.ChangeAmbientLighting(lighting.*sky, lighting.*ground, 0.03);
    };
}

}  // namespace quendral::cue
