// The save machines' holder keeps the seven diamonds, each in the socket of its colour.
#include "aids/items/item_rows.hpp"

namespace quendral {
namespace {

struct HolderSocket {
    std::string_view diamond;
    std::string_view tap;
    double speed;
};

constexpr HolderSocket holderSockets[] = {
    {"blueDiemond", "RP_BlueDiamondCrossroad", 4},     {"redDiamond", "RP_RedDiamondCrossroad", 4},
    {"cyanDiamond", "RP_CyanDiamondCrossroad", 4},     {"greenDiamond", "RP_GreenDiamondCrossroad", 6},
    {"purpleDiamond", "RP_PurpleDiamondCrossroad", 6}, {"yellowDiamond", "RP_YellowDiamondCrossroad", 6},
    {"orangeDiamond", "RP_OrangeDiamondCrossroad", 6},
};

const ItemsEntry holder([] {
    const Names viewpoints{"CrossroadDiamonds", "AfterBridgeDiamonds", "MountainCaveDiamonds",
                           "NurseryDiamonds",   "ControlRoomDiamonds", "GameEndDiamonds"};
    // The first row that fits a tap answers it, so the exception comes first. It has no receptacle of its own.
    ItemRows rows{.sockets = {{.place = "CrossroadDiamonds",
                               .items = "cyanDiamond",
                               .at = "GameEndDiamonds",
                               .needsItemActions = false,
                               .takeSpeed = 8}}};
    for (const HolderSocket& socket : holderSockets) {
        rows.sockets.push_back({.tap = socket.tap,
                                .place = "CrossroadDiamonds",
                                .items = socket.diamond,
                                .at = viewpoints,
                                .speed = socket.speed});
    }
    rows.sockets.push_back({.place = "CrossroadDiamonds", .at = viewpoints, .needsItemActions = false, .takeSpeed = 3});
    return rows;
});

}  // namespace
}  // namespace quendral
