// Two switches feed the green diamond's force field, which falls when both are off.
#include <algorithm>

#include "aids/hints/hint_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/fades.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "platform/ui/input.hpp"
#include "puzzles/nursery/nursery_room.hpp"

namespace quendral {
namespace {

// The flag is a pointer to member, so a row can name it without a room at hand; it is read as
// `room<NurseryRoom>().*feeds`.
struct Switch {
    std::string_view tap;
    std::string_view lever;
    bool NurseryRoom::*feeds;
};

constexpr Switch switches[] = {
    {"T_NurseryEnergyRight", "nurseryRightSwitchAnim", &NurseryRoom::rightSwitchActivated},
    {"T_NurseryEnergyLeft", "nurseryLeftSwitchAnim", &NurseryRoom::leftSwitchActiveted},
};

// A sound that is already playing is only faded up again, so quick flips back and forth do not
// restart its clip.
void crossFade(AudioSource& from, AudioSource& to) {
    if (!to.isPlaying()) to.play();
    rig().start(StartFade(from, 0.2, 0));
    rig().start(StartFade(to, 0.2, 1));
}

/// Gives the number of switches that are off now.
int flip(const Switch& row) {
    bool& feeds = room<NurseryRoom>().*row.feeds;
    feeds = !feeds;
    animator(row.lever).setTrigger("change");
    Animator& bar = animator("nurseryEnergyBarAnim");
    // `stage` counts the switches that are off: cutting the second takes it from 1 to 2, feeding
    // it again takes it back to 1.
    bar.setInt("stage", bar.getInt("stage") + (feeds ? -1 : 1));
    return bar.getInt("stage");
}

// Serves both ways of solving. By hand both switches are already off, so `showGeneratorOff` flips
// none; the quick solution lets it flip whichever still feed.
void solve() {
    completePuzzle("GreenDiamondMaze");
    progress().saveDungeonObjects = progress().nurserySwitchesDeactivated = true;
    showGeneratorOff(0);
}

void flipByHand(const Switch& row) {
    const int off = flip(row);
    AudioSource& hum = sound("nurseryGeneratorEnableAS");
    AudioSource& windDown = sound("nurseryGeneratorDisableAS");
    // `flip` has changed the flag by now, so true means the switch was just turned on.
    if (room<NurseryRoom>().*row.feeds) {
        crossFade(windDown, hum);
    } else {
        crossFade(hum, windDown);
    }
    if (off == 2) solve();
}

// A drag does not pass through the tap rules below, so it checks the place and the solved state
// itself.
bool switchesAnswer() {
    return rig().at("T_NurseryGeneratorRoom") && !rig().onTheWay && !room<NurseryRoom>().nurserySwitchesDeactivated;
}

/// A switch answers the gesture it looks like as well as a tap: its blade drawn down cuts it, pushed up feeds it.
class EnergySwitchDrag : public Component {
public:
    static constexpr double throwPixels = 60;

    void onPointerDown() override {
        start_ = input().pointer();
        held_ = true;
    }

    void update() override {
        if (!held_) return;
        if (input().touchCount() != 1 || input().touch(0).over()) {
            held_ = false;
            return;
        }
        const Switch& row = *std::ranges::find(switches, name(), &Switch::tap);
        const double drawnDown = start_.y - input().pointer().y;
        const bool feeds = room<NurseryRoom>().*row.feeds;
        // Pressed at y 400, a feeding switch flips at 340 or lower, and one that is off at 460 or
        // higher. Movement the wrong way gives a negative distance and cannot reach the limit.
        if ((feeds ? drawnDown : -drawnDown) < throwPixels) return;
        // Cleared before the check, so one press flips at most once, even if the switch does not
        // answer.
        held_ = false;
        if (switchesAnswer() && !overlayOpen()) flipByHand(row);
    }

private:
    Vec2 start_{};
    bool held_ = false;
};

REGISTER(EnergySwitchDrag) {}

const QuickSolutionEntry quickSolution("GreenDiamondMaze", solve);

const AreaEntry generator([] {
    Area area{.scenes = "FirstDungeon", .zone = "Dungeon"};
    area.taps = {
        forceFieldRule("GreenDiamondForceFieldHolder", "T_GreenDiamondLocation", "greenDiamondForceFieldAnim")};
    // The actions keep a reference to their row, which stays valid because the table has static
    // storage.
    for (const Switch& row : switches) {
        area.taps.push_back({.tap = row.tap,
                             .at = "T_NurseryGeneratorRoom",
                             .needsItemActions = false,
                             .when = [] { return !room<NurseryRoom>().nurserySwitchesDeactivated; },
                             .action = [&row] { flipByHand(row); }});
    }
    return area;
});

}  // namespace

void showGeneratorOff(double normalizedTime) {
    auto& nursery = room<NurseryRoom>();
    for (const Switch& row : switches) {
        // Only switches still feeding are flipped, so a second call leaves the flags as they are.
        if (nursery.*row.feeds) flip(row);
    }
    nursery.nurserySwitchesDeactivated = true;
    rig().start(StartFade(sound("nurseryGeneratorEnableAS"), 0.2, 0));
    animator("nurseryEnergyBarAnim").play("NurseryEnergy0", 0, normalizedTime);
    setMaterial("greenDiamondEnergyInfo", "energyDiamondMaterial");
    lowerForceField("greenDiamondForceFieldAnim", normalizedTime);
}

}  // namespace quendral
