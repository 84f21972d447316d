// Where the save cards are found, and which machine takes which.
#include "aids/items/carrying.hpp"
#include "aids/items/item_rows.hpp"
#include "dispatcher/area.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

// Its eight letters are cut off by wordOf(): "saveCardTemple" becomes "Temple", the form in which
// the lists below name the cards.
constexpr std::string_view idPrefix = "saveCard";

struct CardTaker {
    std::string_view receptacle;
    std::string_view viewpoint;
    std::string_view place;
    double speed;
    Names cards;                             ///< Their ids without the prefix.
    std::string_view templeWord = "Temple";  ///< Only the temple's card is named after where it was used.
};

std::vector<CardTaker> cardTakers() {
    // Of the eleven cards found below, this list leaves out Nursery and ControlRoom. The next one
    // has those two, but not PortalsExitElevator, ThreePortals or PortalsEndPart.
    const Names nine{"Temple",       "AfterBridge",    "MountainCave", "StoryTunnel", "PortalsExitElevator",
                     "ThreePortals", "PortalsEndPart", "NatureZone",   "WinterZone"};
    const Names descent{"Temple",  "AfterBridge", "MountainCave", "StoryTunnel",
                        "Nursery", "ControlRoom", "NatureZone",   "WinterZone"};
    const Names any;
    // clang-format off
    return {
        {"RP_SaveCardToCrossroadSaver", "T_ToTheCrossroadCenter", "Place_CrossroadSave", 8, nine, "CrossroadSave"},
        {"RP_SaveCardToLabStartSaver", "T_LabStartSave", "Place_LabStartSave", 4, nine},
        {"RP_SaveCardToDungeonDescentSaver", "T_DungeonDescentSave", "Place_DungeonDescentSave", 8, descent,
         "AfterBridgeTemple"},
        {"RP_SaveCardToAfterBridgeSaver", "T_ToAfterBridgeSave", "Place_AfterBridgeSave", 8, any, "AfterBridgeTemple"},
        {"RP_SaveCardToMountainCaveSaver", "T_MountainCaveSave", "Place_MountainCaveSave", 8, any, "AfterBridgeTemple"},
        {"RP_SaveCardToStoryTunnelSaver", "T_StoryTunnelSave", "Place_StoryTunnelSave", 4, nine},
        {"RP_SaveCardToEndGameSaver", "T_EndRoomSave", "Place_GameEndSave", 4, nine},
        {"RP_SaveCardToNatureZoneSaver", "T_NatureZoneSave", "Place_NatureZoneSave", 16, nine},
        {"RP_SaveCardToWinterZoneSaver", "T_WinterZoneSave", "Place_WinterZoneSave", 16, nine},
        {"RP_SaveCardToNurserySaver", "T_NurserySave", "Place_NurserySave", 2, "Nursery"},
        {"RP_SaveCardToControlRoomSaver", "T_ControlRoomSave", "Place_ControlRoomSave", 2, {"Nursery", "ControlRoom"}},
        {"RP_SaveCardToThreePortalsSaver", "T_ThreePortalsSave", "Place_ThreePortalsSave", 2, "ThreePortals"},
        {"RP_SaveCardToPortalsEndPartSaver", "T_PortalsEndPartSave", "Place_PortalsEndPartSave", 2,
         {"PortalsEndPart", "ThreePortals"}},
    };
    // clang-format on
}

// Sends the card out only while it is the selected item; with another item or none selected,
// nothing happens. offerSelectedCard() passes the selected card's own id, so the test matters to
// callers of the registered operation, who name a card themselves.
void SaveCardUse(std::string_view saveCardName, Object& place, double useItemSpeed, std::string usedSaveName) {
    const Item* card = selectedItem();
    if (card && card->id == saveCardName) sendOut(*card, place, place, std::move(usedSaveName), useItemSpeed);
}

// The id must begin with the prefix. One shorter than the prefix makes substr() throw
// std::out_of_range.
std::string_view wordOf(const Item& card) { return card.id.substr(idPrefix.size()); }

bool takes(const CardTaker& taker, const Item& item) {
    // The family is tested first, so that wordOf() is reached only for save cards.
    return item.family == Family::SaveCard && taker.cards.anyOr(wordOf(item));
}

// The name given to the used card depends on the taker for the temple's card alone. At
// Place_CrossroadSave "saveCardTemple" becomes "UsedSave(CrossroadSave)", while
// "saveCardNatureZone" becomes "UsedSave(NatureZone)". A taker that sets no temple word gives
// "UsedSave(Temple)".
void offerSelectedCard(const CardTaker& taker) {
    const Item* card = selectedItem();
    if (!card || !takes(taker, *card)) return;
    const std::string_view word = wordOf(*card);
    const std::string usedWord(word == "Temple" ? taker.templeWord : word);
    SaveCardUse(card->id, thing(taker.place), taker.speed, "UsedSave(" + usedWord + ")");
}

const AreaEntry takers([] {
    Area area;
    for (const CardTaker& taker : cardTakers()) {
        // The action keeps its own copy of the taker: the list from cardTakers() is gone once the
        // loop ends, and a reference into it would dangle by the time of a tap.
        area.taps.push_back(
            {.tap = taker.receptacle, .at = taker.viewpoint, .action = [taker] { offerSelectedCard(taker); }});
    }
    return area;
});

const ItemsEntry cards([] {
    // Gives a name to the last value of the later rows. The first six rows leave it out and so
    // take the default.
    constexpr bool alsoOnTheWay = false;
    ItemRows rows{.finds = {
                      {"saveCardTemple", "T_ToTheTempleTable2", 8},
                      {"saveCardAfterBridge", "T_BehindFirstHouse", 8},
                      {"saveCardMountainCave", "T_MountainCaveCages", 26},
                      {"saveCardStoryTunnel", "T_StoryTunnel4Door", 120},
                      {"saveCardNursery", "T_NurseryStart", 8},
                      {"saveCardControlRoom", "T_ControlRoomSymbolOne", 8},
                      {"saveCardThreePortals", "T_OutOfLastFloorYellowPortal", 8, alsoOnTheWay},
                      {"saveCardPortalsEndPart", "T_ToPortalsEndPart2", 35, alsoOnTheWay},
                      {"saveCardPortalsExitElevator", "T_YellowDiamondPlace", 8, alsoOnTheWay},
                      {"saveCardNatureZone", "T_NatureZoneStart", 60, alsoOnTheWay},
                      {"saveCardWinterZone", "T_WinterZoneStart", 60, alsoOnTheWay},
                  }};
    // Uses the same list and the same takes() as the taps above, so both agree on which card a
    // receptacle accepts. The predicate copies the taker for the same reason.
    for (const CardTaker& taker : cardTakers()) {
        rows.takers.push_back(
            {taker.receptacle, taker.viewpoint, [taker](const Item& item) { return takes(taker, item); }});
    }
    return rows;
});

}  // namespace

EXTEND(RotateCam) {
    // The card is given by its full id, prefix included, as in "saveCardTemple".
    type.operation("SaveCardUse", [](RotateCam&, const std::string& card, const Ref<Object>& place, double speed,
                                     std::string name) { SaveCardUse(card, *place, speed, std::move(name)); });
}

}  // namespace quendral
