// The portals' end part: the timer's hall, and beyond the purple portal the hall of the panels and the mixers.
#include "puzzles/portals/colour_mixer.hpp"
#include "puzzles/portals/cues.hpp"
#include "puzzles/portals/portal_walks.hpp"

namespace quendral {
namespace {

using namespace cue;
using Mixer = PortalsEndPartMaze;

// These three places are shared by the walks, the back walks and the arrivals below, so the name
// of a hall must change here and not in single rows.
constexpr const char* timerHall = "T_OutOfThreePortalsOrange";
constexpr const char* mixerHall = "T_ToPortalsEndPart2";
constexpr const char* gallery = "T_PortalsEndPartButtonsAndTimer";

// The loops in walks() and backWalks() turn each of these names into one way in from the gallery
// and one way back to it. A stand added here gets both, but its colour buttons stay dead until
// panels has a row with the same viewpoint.
const Names galleryStands = {"T_PortalsEndPartTimer", "T_PortalsEndPartLeftButtons2", "T_PortalsEndPartLeftButtons",
                             "T_PortalsEndPartRightButtons", "T_PortalsEndPartRightButtons2"};

// Ties a viewpoint to the two members of the mixer that its buttons change. They are pointers to
// members, so the table can be built without touching the mixer, and pressColour() applies them to
// colourMixer() at the moment of a press.
struct Panel {
    std::string_view viewpoint;
    Ref<Animator> Mixer::*buttons;
    std::string Mixer::*colour;
    Names takes;  ///< None for all five.
};

// Rows that leave out the last field have an empty takes and accept all the colours, while the
// first row accepts purple alone.
const Panel panels[] = {
    {"T_PortalsEndPartLeftButtons2", &Mixer::l2, &Mixer::l2Color, "purple"},
    {"T_PortalsEndPartLeftButtons", &Mixer::l, &Mixer::lColor},
    {"T_PortalsEndPartRightButtons", &Mixer::r, &Mixer::rColor},
    {"T_PortalsEndPartRightButtons2", &Mixer::r2, &Mixer::r2Color},
};

bool hasMixed() { return colourMixer().hasMixed(); }

// Asks hasMixed() when the action runs and not when the tables are built, so one row serves both
// before and after the mixing. rise() itself only returns an action, hence the second pair of
// parentheses: without them nothing would be played.
Action mixedHum(double volume) {
    return [=] {
        if (hasMixed()) rise("mixedPortalAS", volume)();
    };
}

// A portal takes two rows: one to stand before it, and one from there into it. The purple portal
// asks for its open door only in the second, whereas the exit asks for hasMixed in both, so the
// player can't even step up to it before the mixing is done. The hum of the mixed portal is raised
// to 1 at the mixer and to 0.5 in the gallery.
std::vector<TapWalk> walks() {
    std::vector<TapWalk> rows = {
        {.tap = "T_PortalsEndPartTimerButton", .from = timerHall, .walk = toFitting()},
        {.tap = "T_PortalsEndPartPurplePortal",
         .from = timerHall,
         .first = all({stop, out("portalsEndPart1Portals"), rise("purplePortal1AS")})},
        {.tap = "T_InPortalsEndPartPurplePortal",
         .from = "T_PortalsEndPartPurplePortal",
         .when = [] { return colourMixer().purplePortalDoorAnim->getBool("open"); },
         .onTheWay = OnTheWay::Ignore,
         .walk = intoPortal("InPortalsEndPartPurplePortal"),
         .hide = Hide::Never,
         .first = all({stop, out({"portalsLava5AS", "purplePortal1AS"})})},
        {.tap = "T_PortalsEndPartSave",
         .from = mixerHall,
         .walk = toFitting(),
         .hide = Hide::Never,
         .first = all({stop, out("sidePortalAS"), off("T_PortalsEndPartPurplePortal")})},
        {.tap = "T_PortalsEndPartMixer",
         .from = mixerHall,
         .walk = {.limits = {61, 120, 45}, .flags = Rotate},
         .first = all({stop, out("sidePortalAS"), mixedHum(1)})},
        {.tap = gallery,
         .from = mixerHall,
         .walk = {.limits = {-125, -47, 46}, .flags = Rotate},
         .first = all({glow("portalsEndPartPurplePortalBloomAnim", true), stop, out("sidePortalAS"), mixedHum(0.5)})},
        {.tap = "T_PortalsEndPartExit", .from = "T_PortalsEndPartMixer", .when = hasMixed},
        {.tap = "T_InPortalsEndPartExit",
         .from = "T_PortalsEndPartExit",
         .when = hasMixed,
         .onTheWay = OnTheWay::Ignore,
         .walk = intoPortal("InPortalsEndPartExit"),
         .hide = Hide::Never,
         .first = all({stop, out({"portalsLava6AS", "mixedPortalAS"})})},
    };
    // At a stand the hum of the mixed portal goes out altogether. The matching back walk brings it
    // back, so a change to the sound here needs its counterpart in backWalks().
    for (const auto stand : galleryStands) {
        rows.push_back(
            {.tap = stand, .from = gallery, .walk = toFitting(), .first = all({stop, out("mixedPortalAS")})});
    }
    return rows;
}

// These rows mirror walks(): what a walk puts out, its way back raises again, as with
// purplePortal1AS and portalsEndPart1Portals. The row from the mixer hall is the only one with a
// condition, since it leads through the side portal, whose door has to be open.
std::vector<BackWalk> backWalks() {
    // Both the mixer and the gallery lead back to the mixer hall, where the side portal is heard
    // in place of the mixed one. The gallery's row also switches off the bloom that the walk there
    // switched on.
    const Action nearSidePortal = all({stop, out("mixedPortalAS"), rise("sidePortalAS")});
    std::vector<BackWalk> rows = {
        {.from = "T_PortalsEndPartTimerButton", .walk = {.to = timerHall, .flags = Rotate}},
        {.from = "T_PortalsEndPartPurplePortal",
         .walk = {.to = timerHall, .flags = Rotate},
         .first = all({stop, out("purplePortal1AS"), rise("portalsEndPart1Portals")})},
        {.from = mixerHall,
         .when = [] { return colourMixer().sidePortalDoorAnim->getBool("open"); },
         .walk = intoPortal("OutOfPortalsEndPart2", "T_OutOfPortalsEndPartPurplePortal3"),
         .marker = "none",
         .first = all({stop, out({"portalsLava6AS", "sidePortalAS"})})},
        {.from = "T_PortalsEndPartSave",
         .walk = {.to = mixerHall, .events = "simpleEventListFrom", .flags = Rotate},
         .first = all({stop, rise("sidePortalAS")})},
        {.from = "T_PortalsEndPartMixer",
         .walk = {.to = mixerHall, .limits = freeLook, .flags = Rotate},
         .first = nearSidePortal},
        {.from = gallery,
         .walk = {.to = mixerHall, .limits = freeLook, .flags = Rotate},
         .first = all({glow("portalsEndPartPurplePortalBloomAnim", false), nearSidePortal})},
        {.from = "T_PortalsEndPartExit", .walk = {.to = "T_PortalsEndPartMixer", .flags = Rotate}},
    };
    // The hum returns at 0.5, the same level that the walk from the hall into the gallery gives
    // it, and stays silent as long as nothing has been mixed.
    for (const auto stand : galleryStands) {
        rows.push_back({.from = stand,
                        .walk = {.to = gallery, .flags = Rotate},
                        .first = all({stop, mixedHum(0.5), fade("sidePortalAS")})});
    }
    return rows;
}

// A tap's name carries the colour but not the panel, so the panel is found by where the player
// stands. With the player at T_PortalsEndPartLeftButtons2, the purple button sets l2 and l2Color,
// and a button of another colour does nothing there. The name of a thing that is no colour button
// matches no row and is passed over.
void pressColour(const Tap& tap) {
    for (const Panel& panel : panels) {
        if (!rig().itemActionsAllowed || !rig().at(panel.viewpoint)) continue;
        for (const auto colour : portalColours) {
            if (tap.name != namedAfter(colour, "Button") || !panel.takes.anyOr(colour)) continue;
            Mixer::choose(*(colourMixer().*panel.buttons), colourMixer().*panel.colour, colour);
        }
    }
}

// The timer's button states its place and its needs in its rule. otherTaps is a bare function with
// no such fields beside it, which is why pressColour() checks the viewpoint and itemActionsAllowed
// itself.
const AreaEntry endPart([] {
    return Area{
        .scenes = "Portals",
        .zone = "Dungeon",
        .usual = portalWalkDefaults(),
        .walks = walks(),
        .backWalks = backWalks(),
        .arrivals = {{timerHall, {"T_PortalsEndPartPurplePortal", "T_PortalsEndPartTimerButton"}},
                     {mixerHall, {gallery, "T_PortalsEndPartMixer"}}},
        .taps = {{.tap = "TimerStartButton",
                  .at = "T_PortalsEndPartTimerButton",
                  .needsItemActions = false,
                  .action = [] { colourMixer().startTimer(); }}},
        .otherTaps = pressColour,
    };
});

}  // namespace
}  // namespace quendral
