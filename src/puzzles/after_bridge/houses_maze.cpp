/*
 * Two screens of coloured slots, each solved when its slots show the right colours. A tap finds
 * its button in the table of the house at which the player stands, and paint stores the slot's
 * colour and changes the screen's material. The update compares the stored colours with the
 * answer, and recordSolved writes the save. Restoring and the quick solution paint the answer
 * through the same paint, so the stored colours and the screens agree.
 */
#include "puzzles/after_bridge/houses_maze.hpp"

#include <algorithm>
#include <span>

#include "aids/hints/hint_manager.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// One key for both houses; index 0 is the first and 1 the second.
constexpr std::string_view puzzleKey = "FirstHouseLightsMaze";

struct Slot {
    int index;
    const char* colour;
};

// Slot 1 has neither an answer nor a button here, and in the second house the same goes for slots
// 0 and 2.
constexpr Slot firstAnswer[] = {{0, "green"}, {2, "purple"}, {3, "red"}};
constexpr Slot secondAnswer[] = {{1, "purple"}, {3, "yellow"}, {4, "green"}, {5, "green"},
                                 {6, "yellow"}, {7, "red"},    {8, "blue"}};
// Which renderer shows a slot of the first house: slot 0 is on renderer 1 and slot 2 on renderer
// 0. The second house uses the slot number itself.
constexpr int firstHouseScreens[] = {1, 2, 0, 3};

// A press on the button `name` gives the slot in `sets` its colour, replacing what another button
// put there. Each colour of an answer needs a button in these tables, or the house cannot be
// solved by hand.
struct ColourButton {
    std::string_view name;
    std::string_view animator;
    Slot sets;
};

constexpr ColourButton firstButtons[] = {
    {"PurpleCenter", "firstCenterPurple", {2, "purple"}},
    {"RedCenter", "firstCenterRed", {2, "red"}},
    {"BlueRightTop", "firstRightTopBlue", {0, "blue"}},
    {"GreenRightTop", "firstRightTopGreen", {0, "green"}},
    {"YellowRightDown", "firstRightDownYellow", {3, "yellow"}},
    {"PurpleRightDown", "firstRightDownPurple", {3, "purple"}},
    {"RedRightDown", "firstRightDownRed", {3, "red"}},
};

constexpr ColourButton secondButtons[] = {
    {"SecondGreenCenter", "secondCenterGreen", {4, "green"}},
    {"SecondRedCenter", "secondCenterRed", {4, "red"}},
    {"SecondYellowCenterUp", "secondCenterUpYellow", {1, "yellow"}},
    {"SecondGreenCenterUp", "secondCenterUpGreen", {1, "green"}},
    {"SecondPurpleCenterUp", "secondCenterUpPurple", {1, "purple"}},
    {"SecondYellowRightCenter", "secondRightCenterYellow", {3, "yellow"}},
    {"SecondPurpleRightCenter", "secondRightCenterPurple", {3, "purple"}},
    {"SecondYellowLeftCenter", "secondLeftCenterYellow", {5, "yellow"}},
    {"SecondGreenLeftCenter", "secondLeftCenterGreen", {5, "green"}},
    {"SecondPurpleRightDown", "secondRightDownPurple", {6, "purple"}},
    {"SecondYellowRightDown", "secondRightDownYellow", {6, "yellow"}},
    {"SecondYellowCenterDown", "secondCenterDownYellow", {7, "yellow"}},
    {"SecondGreenCenterDown", "secondCenterDownGreen", {7, "green"}},
    {"SecondRedCenterDown", "secondCenterDownRed", {7, "red"}},
    {"SecondBlueLeftDown", "secondLeftDownBlue", {8, "blue"}},
    {"SecondYellowLeftDown", "secondLeftDownYellow", {8, "yellow"}},
};

std::span<const Slot> answerOf(const HousesMaze& house) {
    // The explicit span keeps the lengths, 7 and 3; two bare arrays of different lengths would
    // decay to pointers.
    return house.second ? std::span<const Slot>{secondAnswer} : firstAnswer;
}

/// The laser depends on the first house, so the drone goes on helping until that one is solved.
void recordSolved(HousesMaze& house) {
    house.completed = progress().saveAfterBridgeOrInCaveObjects = savedFlag(puzzleKey, house.second) = true;
    // Solving the second house first saves its flag but marks nothing; the mark then comes with
    // the first house.
    if (firstHouseMaze().completed) markSolved(puzzleKey);
    leavePuzzle();
}

void pressColour(HousesMaze& house, std::span<const ColourButton> buttons, std::string_view name) {
    const auto button = std::ranges::find(buttons, name, &ColourButton::name);
    // The check for an unknown name must come first, before the iterator is read. On a solved
    // house the button is still pressed, but no colour changes.
    if (button == buttons.end() || !press(animator(button->animator)) || house.completed) return;
    house.paint(button->sets.index, button->sets.colour);
}

/// A button is known by its collider's first child.
void tapColour(const Tap& tap) {
    // The check for children protects child(0) below.
    if (!rig().itemActionsAllowed || !tap.object || tap.object->children().empty()) return;
    const std::string& name = tap.object->child(0).name;
    if (rig().at("T_FirstHouseMaze")) pressColour(firstHouseMaze(), firstButtons, name);
    if (rig().at("T_SecondHouseMaze")) pressColour(secondHouseMaze(), secondButtons, name);
}

const AreaEntry screens([] { return Area{.scenes = "Base", .zone = "AfterBridge", .otherTaps = tapColour}; });

// After their doors, which house_door.cpp opens.
const RestoreEntry restored(RestorePhase::Doors, "Base", [] {
    if (savedBefore(puzzleKey, 0)) firstHouseMaze().showSolved();
    if (savedBefore(puzzleKey, 1)) secondHouseMaze().showSolved();
});

const QuickSolutionEntry bothHouses(puzzleKey, [] {
    // The first house goes first, so its `completed` is already set when the second is recorded.
    for (HousesMaze* house : {&firstHouseMaze(), &secondHouseMaze()}) {
        house->showSolved();
        recordSolved(*house);
    }
});

}  // namespace

HousesMaze& firstHouseMaze() { return named<HousesMaze>("firstHouseMaze"); }
HousesMaze& secondHouseMaze() { return named<HousesMaze>("secondHouseMaze"); }

void HousesMaze::paint(int slot, const std::string& colour) {
    // Stored as well as shown, because update judges the stored colours and not the materials.
    screenColors.at(slot) = colour;
    // The material is a field found by name, "red" giving "redMaterial", so a new colour in the
    // tables needs such a field.
    renderers.at(second ? slot : firstHouseScreens[slot])->setMaterial(*field<Ref<Material>>(colour + "Material"));
}

void HousesMaze::showSolved() {
    for (const Slot& slot : answerOf(*this)) paint(slot.index, slot.colour);
    completed = true;
}

void HousesMaze::update() {
    // Just the slots named in the answer are compared; what the others hold does not matter.
    const auto shown = [this](const Slot& slot) { return screenColors.at(slot.index) == slot.colour; };
    if (std::ranges::all_of(answerOf(*this), shown)) recordSolved(*this);
}

REGISTER(HousesMaze) {}

}  // namespace quendral
