/*
 * Turns an item and a place into the animator states, "whatPosition" values and layer that the
 * item should show. The tables give the numbers for crystals and for the two diamonds; the
 * functions choose by family and fall through silently for items that have nothing to show. A move
 * begins with showTaken or showUsed, continues with a flight function at every step, and
 * showArrived closes a use. showHeld and showLying set the resting look directly and so must agree
 * with what the flights leave behind.
 */
#include "aids/items/item_looks.hpp"

#include "controller/layers.hpp"
#include "controller/rotate_cam.hpp"

namespace quendral {
namespace {

// Marks a table entry that leaves the light as it is. Only the free function shine() below
// understands it; Item::shine would be handed the -1 itself. The `used`, `fromAfar` and `held`
// values go straight to the item and so must not contain it.
constexpr int unchanged = -1;
/// Crystals pass between the world and the inventory in mid-flight, so that they do not show through their holders.
constexpr double crystalCrossing = 0.4;

const Names holders{"Crystals1", "Crystals2", "Crystals3", "Crystals4"};
const Names controllers{"MountainCaveLeftController", "MountainCaveRightController"};

/// A crystal's "whatPosition" by the kind of its place.
struct ByPlace {
    int holder;
    int redPower;
    int greenPower;
    int yellowPower;

    // The last case is a catch-all: any place that is neither a holder, RedPower nor GreenPower
    // gets the yellow value.
    int at(std::string_view place) const {
        if (holders.has(place)) return holder;
        return place == "RedPower" ? redPower : place == "GreenPower" ? greenPower : yellowPower;
    }
};

struct CrystalLight {
    std::string_view id;
    int held;
    ByPlace used;
    ByPlace fromAfar;  ///< The player has walked off during its flight.
    ByPlace lying;
};

// Out of a holder a crystal keeps its light for now, out of YellowPower it goes to 2, and out of
// the other two to 0.
constexpr ByPlace crystalTaken{unchanged, 0, 0, 2};
// Each group reads holder, red, green, yellow. For example, greenAfterBridge put into Crystals1 is
// set to 3 at the tap, to 2 during the flight if the player is elsewhere, and to 2 when it is
// simply lying there.
constexpr CrystalLight crystalLights[] = {
    {"redAfterBridge", 0, {2, 1, 1, 1}, {2, 0, 0, 1}, {2, 0, 1, 1}},
    {"yellowAfterBridge", 0, {2, 1, 1, 1}, {2, 0, 0, 1}, {2, 1, 1, 1}},
    {"greenAfterBridge", 2, {3, 1, 1, 1}, {2, 2, 2, 0}, {2, 1, 1, 1}},
    {"purpleAfterBridge", 2, {1, 3, 3, 3}, {1, 1, 1, 3}, {unchanged, unchanged, 3, unchanged}},
};

// The search has no end test, so every item of the Crystal family needs a row in the table above.
const CrystalLight& lightOf(const Item& crystal) {
    const CrystalLight* light = crystalLights;
    while (light->id != crystal.id) ++light;
    return *light;
}

/// How the two diamonds that change their light show at a place.
struct DiamondLight {
    Names places;
    int used;
    int lying;
    std::string_view state;
};

const DiamondLight diamondLights[] = {
    {{"WrongRock", "RightRock"}, 2, 2, "WrongRockDiemondPickUpMinus"},
    {"CrossroadDiamonds", 1, 1, "BlueDiamondAdaptDiamonds"},
    {controllers, 1, 6, "DiamondControllerAdapt"},
};
constexpr int diamondHeld = 3;

bool changesLight(const Item& item) { return item.is({"blueDiemond", "redDiamond"}); }

// Null for every item but the two diamonds, and for places without a row, which callers take as
// nothing to do.
const DiamondLight* lightAt(const Item& item, const Place& place) {
    for (const DiamondLight& light : diamondLights) {
        if (changesLight(item) && light.places.has(place.name)) return &light;
    }
    return nullptr;
}

void shine(const Item& item, int whatPosition) {
    if (whatPosition != unchanged) item.shine(whatPosition);
}

// Every place but NatureZone shares the bridge state. Taking the activator back appends "Minus",
// so from NatureZone it plays "ActivatorToNatureZoneMinus".
std::string activatorState(const Place& place) {
    return place.name == "NatureZone" ? "ActivatorToNatureZone" : "activatorToBridgeUp";
}

}  // namespace

void showTaken(const Item& item, const Place* from) {
    // Crystals are left out because showPickUpFlight moves them to the inventory layer later, at
    // 0.4 of the way.
    if (item.family != Family::Crystal) item.object().setLayerOfTree(inventoryLayer);
    if (item.family == Family::Crystal && from) shine(item, crystalTaken.at(from->name));
    if (item.family == Family::Activator)
        item.animator().play(from ? activatorState(*from) + "Minus" : "activatorPickUp");
    if (changesLight(item)) item.shine(diamondHeld);
}

void showUsed(const Item& item, const Place& to) {
    if (item.family == Family::Crystal) item.shine(lightOf(item).used.at(to.name));
    if (item.family == Family::Activator) item.animator().play(activatorState(to));
    if (const DiamondLight* light = lightAt(item, to)) item.shine(light->used);
    // DiamondMachine has no row in diamondLights, so the blue diamond's light there is set on its
    // own.
    if (item.is("blueDiemond") && to.name == "DiamondMachine") item.shine(2);
}

void showArrived(const Item& item) {
    if (item.family == Family::SaveCard) item.animator().play("saveCardUse");
    if (item.family == Family::TeleportCard) item.animator().play("TeleportCardUse");
}

void showPickUpFlight(const Item& item, double progress) {
    // Past the crossing the same light and layer are set again at each step. A flight of no length
    // reports a progress of 1 and so still gets them.
    if (item.family != Family::Crystal || progress < crystalCrossing) return;
    item.shine(lightOf(item).held);
    item.object().setLayerOfTree(inventoryLayer);
}

void showUseFlight(const Item& item, double progress) {
    // The target is read from the item's record, which must therefore name the new place before
    // the first step.
    const std::string& place = item.record().place;
    if (item.family == Family::Crystal) {
        // The green crystal stays in the inventory layer until the crossing, while the others
        // change over at the first step.
        if (!item.is("greenAfterBridge") || progress >= crystalCrossing) item.object().setLayerOfTree(worldLayer);
        const bool watched = rig().at({"T_RedPower", "T_YellowPower", "T_GreenPower", "T_Crystals"});
        // Overrides the value from showUsed. The purple crystal on its way to RedPower starts at 3
        // and drops to 1 once the player is at none of these viewpoints.
        if (!watched) item.shine(lightOf(item).fromAfar.at(place));
    }
    // The same 6 that diamondLights gives a diamond lying in a controller.
    if (changesLight(item) && controllers.has(place) && !rig().at("T_MountainCaveController")) item.shine(6);
}

void showHeld(const Item& item) {
    item.object().setLayerOfTree(inventoryLayer);
    if (item.family == Family::Activator) PlayAtEnd(item.animator(), "activatorPickUp");
    if (changesLight(item)) {
        PlayAtEnd(item.animator(), "WrongRockDiemondPickUp", 1);
        item.shine(diamondHeld);
    }
    // Only the green crystal is given a light here; the other crystals just change layer.
    if (item.is("greenAfterBridge")) {
        PlayAtEnd(item.animator(), "GreenAdaptToInventorySide", 1);
        item.shine(lightOf(item).held);
    }
}

void showLying(const Item& item, const Place& place) {
    item.object().setLayerOfTree(worldLayer);
    // Goes through the helper because the purple crystal's row contains `unchanged`: in a holder
    // its light is not touched, at GreenPower it becomes 3.
    if (item.family == Family::Crystal) shine(item, lightOf(item).lying.at(place.name));
    if (item.family == Family::Activator) PlayAtEnd(item.animator(), "activatorShineBridgeUp");
    if (const DiamondLight* light = lightAt(item, place)) {
        item.shine(light->lying);
        PlayAtEnd(item.animator(), light->state, 1);
    }
}

}  // namespace quendral
