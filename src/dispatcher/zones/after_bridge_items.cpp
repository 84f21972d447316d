// The crystals' seven places, and the electro ball in the mini lab.
#include "aids/items/item_rows.hpp"
#include "controller/save_manager.hpp"
#include "puzzles/after_bridge/cave_doors.hpp"

namespace quendral {
namespace {

// Describes where crystals can be put down after the bridge and what follows when they or the
// electro ball are moved. Generator sockets only name their tap, place and viewpoint, while holder
// sockets also report a crystal's coming, going and restoring to the counting functions of the
// cave doors. Finds and sockets share one take speed.
constexpr double takeSpeed = 25;

Socket generator(std::string_view tap, std::string_view place, std::string_view viewpoint) {
    return {.tap = tap, .place = place, .at = viewpoint, .takeSpeed = takeSpeed};
}

// The callbacks outlive this call, so they capture holderSwitch by value. It is a view, so the
// characters behind it must live on too, as the string literals passed below do.
Socket holder(std::string_view tap, std::string_view place, std::string_view holderSwitch) {
    return {.tap = tap,
            .place = place,
            .at = "T_Crystals",
            .arrived = [=](const Item& crystal) { countCrystal(crystal, holderSwitch); },
            .takeSpeed = takeSpeed,
            .taken = [=](const Item& crystal) { uncountCrystal(crystal, holderSwitch); },
            .restored = [=](const Item& crystal) { recountCrystal(crystal, holderSwitch); }};
}

// The saved flag and the animator must change together, or the lights shown would differ from the
// stored progress.
void darkenMiniLab() {
    progress().saveAfterBridgeOrInCaveObjects = true;
    progress().musicMazeElectroBallLightsActivated = false;
    animator("musicMazeElectroBallLightsAnimator").setBool("activated", false);
}

// Place and switch are paired by hand, going round the door: Crystals2 works leftDownSwitchAnim
// and Crystals3 rightDownSwitchAnim.
const ItemsEntry afterBridge([] {
    return ItemRows{
        .finds = {{.item = "electroBallMusic", .at = "T_MusicMaze", .speed = takeSpeed, .taken = darkenMiniLab}},
        .sockets = {generator("RP_AfterBridgeCrystalToGreenPower", "GreenPower", "T_GreenPower"),
                    generator("RP_AfterBridgeCrystalToRedPower", "RedPower", "T_RedPower"),
                    generator("RP_AfterBridgeCrystalToYellowPower", "YellowPower", "T_YellowPower"),
                    holder("RP_AfterBridgeCrystalToCrystals1", "Crystals1", "leftTopSwitchAnim"),
                    holder("RP_AfterBridgeCrystalToCrystals2", "Crystals2", "leftDownSwitchAnim"),
                    holder("RP_AfterBridgeCrystalToCrystals3", "Crystals3", "rightDownSwitchAnim"),
                    holder("RP_AfterBridgeCrystalToCrystals4", "Crystals4", "rightTopSwitchAnim")},
    };
});

}  // namespace
}  // namespace quendral
