// The two activators: where they are found, the sockets by the bridge and the temple's computer.
#include "aids/hints/hint_manager.hpp"
#include "aids/items/item_rows.hpp"

namespace quendral {
namespace {

/// Each socket moves one half of the way to the descent, on its own layer of the animator.
Socket bridgeSocket(std::string_view tap, std::string_view place, const std::string& half, int layer) {
    const auto power = [half](bool on) { animator("bridgeUpAndDown").setBool(half + "Activated", on); };
    return {.tap = tap,
            .place = place,
            .at = "T_ToThePlatformActivator",
            .used =
                [=](const Item&) {
                    completePuzzle("ActivatorBridgeMaze");
                    power(true);
                },
            .takeSpeed = 15,
            .taken = [=](const Item&) { power(false); },
            .restored =
                [=](const Item&) {
                    PlayAtEnd(animator("bridgeUpAndDown"), half + "Activation", layer);
                    power(true);
                }};
}

void lightScreen(const Item&) { setMaterial("templeScreen", "templeScreenMaterial"); }

const ItemsEntry activators([] {
    return ItemRows{.finds = {{.item = "activator", .at = "T_ToTheLab"},
                              {.item = "activatorInTemple", .at = "T_ToTheTempleTable2"}},
                    .sockets = {bridgeSocket("RP_ActivatorToBridgeUp", "BridgeUp", "bridgeUp", 0),
                                bridgeSocket("RP_ActivatorToBridgeDown", "BridgeDown", "bridgeDown", 1),
                                {.tap = "RP_TemplePC",
                                 .place = "TemplePC",
                                 .at = "T_TemplePCActivate",
                                 .arrived = lightScreen,
                                 .takeSpeed = 15,
                                 .taken = [](const Item&) { setMaterial("templeScreen", "offScreenMaterial"); },
                                 .restored = lightScreen}}};
});

}  // namespace
}  // namespace quendral
