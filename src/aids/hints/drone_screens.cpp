/*
 * Picks the materials of the drone's face and two screens from the puzzle in `currentMaze`, the
 * help that the rig allows and the reasons to refuse the player here. chooseDroneScreens sets them
 * as the overlay opens. refreshDroneScreens corrects them later, while the overlay moves or after
 * a hint has closed, and gives way to a refusal.
 */
#include "aids/hints/drone_screens.hpp"

#include <fmt/format.h>

#include "aids/hints/puzzle_table.hpp"
#include "aids/hints/quick_solution.hpp"
#include "aids/items/item.hpp"
#include "controller/rotate_cam.hpp"
#include "dispatcher/taps.hpp"

namespace quendral {
namespace {

constexpr std::string_view quickScreen = "hintScreenEasySolution";
constexpr std::string_view hintScreen = "hintScreenHint";
constexpr std::string_view quickSignal = "hintScreenEasySolutionMaterial";
constexpr std::string_view hintSignal = "hintScreenHintMaterial";

// T_PortalsExitElevator2 wants the yellow diamond picked up. T_DungeonElevator4 is content once
// the green one is picked up or lies at "CrossroadDiamonds".
bool diamondIsMissing() {
    if (rig().at("T_PortalsExitElevator2")) return !itemOf("yellowDiamond").picked();
    if (!rig().at("T_DungeonElevator4")) return false;
    const Item& green = itemOf("greenDiamond");
    return !green.picked() && !green.liesAt("CrossroadDiamonds");
}

// The tunnel door refuses whatever the player holds, even nothing; the two elevators refuse only
// while at least one item is held.
bool itemsAreBanned() {
    return rig().at("T_StoryTunnelDoor") || (rig().at({"T_DungeonElevator", "T_DungeonElevator5"}) && itemsHeld() > 0);
}

bool hasSignal() {
    const Puzzle* puzzle = findPuzzle(hints().currentMaze);
    // The null test comes first because solved() reports a key without a row, such as noPuzzle, as
    // a fault.
    return puzzle && !(puzzle->silentOnceSolved && solved(puzzle->key));
}

/// Where a screen's help is to be had, when the drone gives none of it here: at a puzzle, one step on at one, at
/// this puzzle but not from here or not yet, or nowhere, for a puzzle that has none of that help.
std::string noHelpCard(bool quick) {
    const Puzzle* puzzle = hasSignal() ? findPuzzle(hints().currentMaze) : nullptr;
    std::string_view where = puzzleOneWalkAway() ? "StepOn" : "AtPuzzle";
    if (puzzle) {
        const bool exists = quick ? hasQuickSolutionHere(puzzle->key) : !puzzle->hint.pictures.empty();
        where = exists ? "NotHere" : "None";
    }
    // For example "hintScreenQuickStepOn" on the left or "hintScreenHintNone" on the right; a
    // material must exist for every such combination that can come up.
    return fmt::format("hintScreen{}{}", quick ? "Quick" : "Hint", where);
}

void showRefusal(const std::string& left, const std::string& right) {
    hideDroneButtons();
    if (rig().language == "English") showOnDroneScreens(left + "ENG", right + "ENG");
    if (rig().language == "Russian") showOnDroneScreens(left + "RUS", right + "RUS");
}

}  // namespace

void showOnDroneScreens(std::string_view left, std::string_view right) {
    setMaterial(quickScreen, left);
    setMaterial(hintScreen, right);
}

void hideDroneButtons() { hide({"quickSolutionButton", "hintSolutionButton"}); }

void chooseDroneScreens() {
    const bool signal = hasSignal();
    showOnDroneScreens(signal ? quickSignal : noHelpCard(true), signal ? hintSignal : noHelpCard(false));
    setMaterial("hinty", signal ? "hintyHappyFace" : "hintySadFace");
    // A refusal goes over the screens just set, and a missing diamond is named before banned
    // items.
    if (diamondIsMissing()) {
        showRefusal("hintScreenNeedMaterial", "hintScreenDiamondMaterial");
    } else if (itemsAreBanned()) {
        showRefusal("hintScreenNoMaterial", "hintScreenItemsMaterial");
    }
}

void refreshDroneScreens() {
    // Without this the next refresh would paint over the refusal and bring the buttons back.
    if (diamondIsMissing() || itemsAreBanned()) return;
    const bool atPuzzle = hints().currentMaze != noPuzzle;
    // Away from a puzzle the rig's permission decides alone; at one the solution must also be at
    // hand.
    const bool quick = rig().quickSolutionCanBeUsed && (!atPuzzle || quickSolutionAtHand());
    // With help allowed but no puzzle at hand, the card chosen as the overlay opened stays.
    if (!quick || atPuzzle) {
        setMaterial(quickScreen, quick ? std::string(quickSignal) : noHelpCard(true));
        thing("quickSolutionButton").setActive(quick);
    }
    const bool hint = rig().hintSolutionCanBeUsed;
    if (!hint || atPuzzle) {
        setMaterial(hintScreen, hint ? std::string(hintSignal) : noHelpCard(false));
        show("hintSolutionButton");
    }
}

}  // namespace quendral
