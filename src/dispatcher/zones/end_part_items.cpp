// The items of the end part: activators for the two engines, diamonds for the tunnel's door and for the machine.
#include "aids/items/item_rows.hpp"
#include "controller/rotate_cam.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/end_room/story_tunnel_door.hpp"
#include "puzzles/end_room/the_diamond_machine.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

StoryTunnelDoor& door() { return instance<StoryTunnelDoor>(); }
// Not the same object as in the zone's walks, where machine() returns TheDiamondMachine. Both
// helpers are local to their files, so code moved between them changes meaning.
ExplosionActivation& machine() { return instance<ExplosionActivation>(); }

// One row for either engine, with the side copied into each action. Arrival and removal go through
// switchEngine, while a restored activator uses showEngine, so loading a saved game does not take
// the path of a fresh placement. Both directions use the same speed of 46.
Socket engineSocket(EndSide side, std::string_view tap, std::string_view place, std::string_view viewpoint) {
    return {.tap = tap,
            .place = place,
            .at = viewpoint,
            .speed = 46,
            .arrived = [side](const Item&) { instance<TheDiamondMachine>().switchEngine(side, true); },
            .takeSpeed = 46,
            .taken = [side](const Item&) { instance<TheDiamondMachine>().switchEngine(side, false); },
            .restored = [side](const Item&) { instance<TheDiamondMachine>().showEngine(side, true); }};
}

// A refused diamond triggers the hint button's reaction instead of being placed.
Socket doorSocket() {
    return {.tap = "RP_DiamondToStoryTunnelDoor",
            .place = "StoryTunnel",
            .at = "T_StoryTunnelDoor",
            .speed = 15,
            .when = [](const Item&) { return door().admitsDiamond(); },
            .refused = [](const Item&) { AnimationManager::HintButton(); },
            .arrived =
                [](const Item& diamond) {
                    // The socket is filled first, so that the progress check below already counts
                    // this diamond.
                    door().setSocket(diamond, true);
                    door().ProgressCheck();
                },
            .takeSpeed = 25,
            .taken = [](const Item& diamond) { door().setSocket(diamond, false); },
            .restored =
                [](const Item& diamond) {
                    // Once the door's opening is stored, a restored diamond no longer fills the
                    // socket. Without the record the diamond is set again, but no progress check
                    // is run.
                    if (!stored("StoryTunnelDoorOpened")) door().setSocket(diamond, true);
                }};
}

// The diamonds go in and come out under separate conditions: admitsDiamond decides on placing, and
// taking is refused while the machine is blocked.
Socket machineSocket() {
    return {.tap = "RP_DiamondToDIAMONDMACHINE",
            .place = "DiamondMachine",
            .at = "T_DIAMONDMACHINE",
            .speed = 30,
            .when = [](const Item&) { return machine().admitsDiamond(); },
            .used =
                [](const Item&) {
                    // Checked when the diamond is used, before arrival fills its socket. With
                    // progress at allButOne this is the last one needed, so the way back is closed
                    // before the diamond gets there.
                    if (machine().progress == ExplosionActivation::allButOne) rig().backShouldWork = false;
                },
            .arrived =
                [](const Item& diamond) {
                    // Filled before ProgressCheck for the same reason as at the door. The check
                    // gets Occasion::Play, while the restore action below only sets the socket,
                    // with neither sound nor check.
                    machine().setSocket(diamond, true);
                    machine().laserActivationAS->play();
                    machine().ProgressCheck(Occasion::Play);
                },
            .takeSpeed = 50,
            .takeWhen = [](const Item&) { return !machine().blocked; },
            .taken =
                [](const Item& diamond) {
                    // Emptying the socket is not followed by a progress check here; only placing a
                    // diamond leads to one.
                    machine().setSocket(diamond, false);
                    machine().laserDeactivationAS->play();
                },
            .restored = [](const Item& diamond) { machine().setSocket(diamond, true); }};
}

// The viewpoints named here must match those of the zone's walks: the orange diamond lies at the
// skeleton, behind the tunnel's fourth door, and each engine's socket is used from its own
// generator.
const ItemsEntry endPart([] {
    return ItemRows{.finds = {{.item = "orangeDiamond", .at = "T_StoryTunnelSkeleton", .speed = 36}},
                    .sockets = {engineSocket(EndSide::Left, "RP_ActivatorToLeftEndEngineActivator", "LeftEndEngine",
                                             "T_LeftEndGenerator"),
                                engineSocket(EndSide::Right, "RP_ActivatorToRightEndEngineActivator", "RightEndEngine",
                                             "T_RightEndGenerator"),
                                doorSocket(), machineSocket()}};
});

}  // namespace
}  // namespace quendral
