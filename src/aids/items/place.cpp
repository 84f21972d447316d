/*
 * Joins three sources into one table of places: those with a rig flag that several items compete
 * for, those that take a single item, and those worked out for each diamond. The table is built on
 * the first call of allPlaces() and stays as it is, so the lookups scan it and can hand out
 * pointers into it. Whether a place is free is not kept there: that is a bool of the rig, added by
 * FreePlaces and reached through the place's freeFlag.
 */
#include "aids/items/place.hpp"

#include <algorithm>
#include <map>

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

/// Places for which several items compete.
std::vector<Place> sharedPlaces() {
    const Names activators{"activator", "activatorInTemple"};
    const Names crystals{"redAfterBridge", "yellowAfterBridge", "purpleAfterBridge", "greenAfterBridge"};
    const Names pickaxes{"dungeonPickaxe", "mountainCaveStonePickaxe", "mountainCaveSecondStonePickaxe",
                         "mountainCaveTunnelPickaxe"};
    const Names redAndBlue{"redDiamond", "blueDiemond"};
    return {
        {"BridgeUp", activators, "Place_BridgeUp", "bridgeUpFree", true},
        {"BridgeDown", activators, "Place_BridgeDown", "bridgeDownFree", true},
        {"TemplePC", activators, "Place_TemplePC", "templePCActivateFree", true},
        {"NatureZone", activators, "Place_NatureZoneActivator", "natureZoneActivatorFree", true},
        {"LeftEndEngine", activators, "Place_LeftEndEngineActivator", "leftEndEngineActivatorFree"},
        {"RightEndEngine", activators, "Place_RightEndEngineActivator", "rightEndEngineActivatorFree"},
        {"GreenPower", crystals, "Place_GreenPower", "greenPowerFree"},
        {"RedPower", crystals, "Place_RedPower", "redPowerFree"},
        {"YellowPower", crystals, "Place_YellowPower", "yellowPowerFree"},
        {"Crystals1", crystals, "Place_Crystals1", "crystals1Free"},
        {"Crystals2", crystals, "Place_Crystals2", "crystals2Free"},
        {"Crystals3", crystals, "Place_Crystals3", "crystals3Free"},
        {"Crystals4", crystals, "Place_Crystals4", "crystals4Free"},
        {"FirstPickaxe", pickaxes, "Place_FirstPickaxe", "firstPickaxeFree"},
        {"SecondPickaxe", pickaxes, "Place_SecondPickaxe", "secondPickaxeFree"},
        {"ThirdPickaxe", pickaxes, "Place_ThirdPickaxe", "thirdPickaxeFree"},
        {"FourthPickaxe", pickaxes, "Place_FourthPickaxe", "fourthPickaxeFree"},
        {"MountainCaveLeftController", redAndBlue, "Place_MountainCaveLeftController", "leftControllerFree"},
        {"MountainCaveRightController", redAndBlue, "Place_MountainCaveRightController", "rightControllerFree"},
        {"SeasonSelector", {"natureZoneCrystal", "winterZoneCrystal"}, "Place_SeasonSelector", "seasonSelectorFree"},
    };
}

// A name alone need not be unique: "TeleportCard" has a row for each of two cards, which
// findPlace() tells apart by the item.
std::vector<Place> singlePlaces() {
    return {
        {"WrongRock", "blueDiemond", "Place_WrongRock", "", true, "", "Dimond(WrongRock)"},
        {"RightRock", "blueDiemond", "Place_RightRock", "", true, "", "Dimond(RightRock)"},
        {"FirstStair", "firstStair", "Place_FirstStair"},
        {"SecondStair", "secondStair", "Place_SecondStair"},
        {"ThirdStair", "thirdStair", "Place_ThirdStair"},
        {"NurseryArrow", "nurseryArrow", "Place_NurseryTreeControllerArrow", "", false, "", "", "Place_ArrowParent"},
        {"TeleportCard", "natureTeleportCard", "Place_TeleportCard", "", false, "", "UsedTeleport"},
        {"TeleportCard", "winterTeleportCard", "Place_TeleportCard", "", false, "", "UsedTeleport1"},
        {"ElevatorElectroBallOne", "electroBallMusic", "Place_ElevatorElectroBallOne", "elevatorElectroBallFree"},
        // Below the first floor the lift has one socket, which each ball finds emptied.
        {"ElevatorElectroBallTwo", "electroBallDungeon2", "Place_ElevatorElectroBallTwo"},
        {"ElevatorElectroBallThree", "electroBallDungeon3", "Place_ElevatorElectroBallTwo"},
        {"ElevatorElectroBallFour", "electroBallDungeon4", "Place_ElevatorElectroBallTwo"},
        {"ElevatorElectroBallFive", "electroBallDungeon5", "Place_ElevatorElectroBallTwo"},
        {"LastEngine", "lastEngine", "Place_LastElevator"},
    };
}

void addDiamondPlaces(std::vector<Place>& places, const Item& diamond) {
    const std::string stem(diamond.stem);
    // A stem such as "cyanDiamond" gives "cyan", and so the target "Place_cyanCrossroadDiamond". A
    // stem without "Diamond" in it is used whole, since find() then returns npos.
    const std::string colour = stem.substr(0, stem.find("Diamond"));
    places.push_back({"CrossroadDiamonds", diamond.id, "Place_" + colour + "CrossroadDiamond", "", true});
    places.push_back({"DiamondMachine", diamond.id, "Place_DiamondMachine" + colour});
    if (diamond.is({"cyanDiamond", "orangeDiamond"})) return;
    // The row's name is the same for each diamond, so the stored name carries the stem to keep
    // their records apart.
    places.push_back({"StoryTunnel", diamond.id, "Place_" + stem + "StoryTunnel", "", false, stem + "StoryTunnel"});
}

class FreePlaces : public Extension {
public:
    std::map<std::string_view, bool> byPlace;

    FreePlaces() {
        for (const Place& place : allPlaces()) {
            // Each flag starts as true, that is, free. The assignment yields a reference to the
            // value in the map, and a std::map does not move its values as more are added.
            if (!place.freeFlag.empty()) declare(std::string(place.freeFlag), byPlace[place.name] = true);
        }
    }
};

}  // namespace

std::string Place::nameOf(const Item& item) const {
    return objectName.empty() ? std::string(item.stem).append("(").append(name).append(")") : objectName;
}

std::span<const Place> allPlaces() {
    // Built once, by the first call, which therefore needs allItems() to be ready. Nothing changes
    // the vector afterwards, so spans and pointers into it stay valid.
    static const std::vector<Place> all = [] {
        std::vector<Place> places = sharedPlaces();
        for (Place& place : singlePlaces()) places.push_back(std::move(place));
        for (const Item& item : allItems()) {
            if (item.family == Family::Diamond) addDiamondPlaces(places, item);
        }
        // Runs after the sources are joined, so that the diamonds' rows get the default too.
        for (Place& place : places) {
            if (place.storedName.empty()) place.storedName = place.name;
        }
        return places;
    }();
    return all;
}

const Place* findPlace(std::string_view name, const Item& item) {
    for (const Place& place : allPlaces()) {
        if (place.name == name && place.items.has(item.id)) return &place;
    }
    return nullptr;
}

// Takes a place's name or, when no place has it, the name of the rig's field itself: "BridgeUp"
// leads to "bridgeUpFree", while an unknown name is looked up as it stands. A place without a flag
// would lead to an empty field name, which is why isFree() and setFree() test freeFlag first.
bool& placeFree(std::string_view name) {
    const auto place = std::ranges::find(allPlaces(), name, &Place::name);
    return rig().field<bool>(place == allPlaces().end() ? name : place->freeFlag);
}

bool Place::isFree() const { return freeFlag.empty() || placeFree(name); }

void Place::setFree(bool free) const {
    if (!freeFlag.empty()) placeFree(name) = free;
}

// Only the nursery arrow's row names a parent; elsewhere the item hangs on the object whose pose
// it takes.
Object& Place::holder() const { return thing(parent.empty() ? target : parent); }

void PutAtPlace(Object& object, const Object& place) {
    object.takePose(place);
    object.setScale(place.scale());
}

EXTEND(RotateCam) { type.extension<FreePlaces>(); }

}  // namespace quendral
