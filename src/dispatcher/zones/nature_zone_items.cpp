// The activator that runs out the nature zone's bridge, and the crystal at the top of the ladder.
#include "aids/hints/hint_manager.hpp"
#include "aids/items/item_rows.hpp"

namespace quendral {
namespace {

Animator& bridge() { return animator("natureZoneBridgeAnim"); }

void runBridgeOut(const Item&) {
    completePuzzle("NatureZoneActivatorMaze");
    bridge().setBool("activate", true);
}

void showBridgeOut(const Item&) {
    PlayAtEnd(bridge(), "NatureZoneBridge");
    bridge().setBool("activate", true);
}

const ItemsEntry items([] {
    return ItemRows{.finds = {{.item = "natureZoneCrystal", .at = "T_NatureZoneCrystal", .speed = 28}},
                    .sockets = {{.tap = "RP_ActivatorToNatureZoneActivator",
                                 .place = "NatureZone",
                                 .at = "T_NatureZoneActivator",
                                 .used = runBridgeOut,
                                 .takeSpeed = 15,
                                 .taken = [](const Item&) { bridge().setBool("activate", false); },
                                 .restored = showBridgeOut}}};
});

}  // namespace
}  // namespace quendral
