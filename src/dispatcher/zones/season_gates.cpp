// The gate through which the player comes to the nature or the winter zone, and goes back to the cave's teleporter.
#include "controller/save_manager.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/music/portal_transition_sound.hpp"

namespace quendral {
namespace {

// Holds all that differs between the two gates, so the functions below need no branch by season.
// The views point at string literals, which live as long as the program.
struct Gate {
    std::string_view season;
    std::string_view zone;  ///< Also the scene.
    std::string_view start;
    std::string_view tap;
    std::string_view exitAnim;
    std::string_view flick;
};

constexpr Gate nature{"Nature",           "NatureZone",         "T_NatureZoneStart",
                      "T_NatureZoneExit", "natureZoneExitAnim", "GreenFlick"};
constexpr Gate winter{"Winter",           "WinterZone",         "T_WinterZoneStart",
                      "T_WinterZoneExit", "winterZoneExitAnim", "BlueFlick"};

void arrive(const Gate& gate) {
    rig().lastCollider = gate.start;
    rig().raycastCheckOptimization = gate.zone;
    rig().faceYaw(-90);
    rig().setPreset(0);
}

// The game is saved before the exit's animation starts. The animation's name is made from the
// zone, for instance NatureZonePortalExit.
void leave(const Gate& gate) {
    rig().PlaySomeSound("screenTouchSound");
    SaveManager::SaveAll(false);
    animator(gate.exitAnim).play(std::string(gate.zone) + "PortalExit");
}

// The actions keep a reference to the gate and run long after this function has returned. That
// holds only because nature and winter are constants of the namespace: a temporary Gate passed
// here would leave them dangling.
Area areaOf(const Gate& gate) {
    return {
        .scenes = gate.zone,
        .zone = gate.zone,
        .taps = {{.tap = gate.tap, .at = gate.start, .needsItemActions = false, .action = [&gate] { leave(gate); }}},
        .onCreate = [&gate] { arrive(gate); }};
}

const AreaEntry natureGate([] { return areaOf(nature); });
const AreaEntry winterGate([] { return areaOf(winter); });

EXTEND(AnimationManager) {
    // The braces make copies of the two gates that die with the loop, so the operations capture
    // the gate and the season by value, unlike the actions in areaOf(). The names registered for
    // the first gate are NaturePortalFlick and PlayNatureTransitionExit.
    for (const Gate& gate : {nature, winter}) {
        const std::string season(gate.season);
        type.operation(season + "PortalFlick", [gate] { animator("portalTransitionAnim").play(gate.flick, 0, 0); });
        type.operation("Play" + season + "TransitionExit", [season] {
            instance<PortalTransitionSound>().PortalEnter();
            RotateCam::fromZone = true;
            animator("portalTransitionAnim").play(season + "PortalTransitionExit", 0, 0);
        });
    }
}

}  // namespace
}  // namespace quendral
