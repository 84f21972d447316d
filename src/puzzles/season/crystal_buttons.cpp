/*
 * Turns a tap on a named button into a new colour for one crystal, then checks whether the whole
 * puzzle is right. The shared class finds the button, recolours the crystal and plays the effect
 * there; each puzzle supplies its tables of crystals and buttons. Buttons refer to crystals by
 * index, so the order of both tables matters. The nature puzzle also lights a screen for each
 * finished pair, through a hook that runs after the recolouring.
 */
#include "puzzles/season/crystal_buttons.hpp"

#include <algorithm>
#include <cctype>

#include "dispatcher/buttons.hpp"
#include "platform/drawing/particles.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/season/laser_gun.hpp"

namespace quendral {
namespace {

constexpr std::string_view leftSide = "T_LeftButtons";
constexpr std::string_view rightSide = "T_RightButtons";
constexpr std::string_view middle = "T_InSeasonMachine";

}  // namespace

CrystalButtons::CrystalButtons(SeasonStepNumber step, std::vector<Crystal> crystals, std::vector<Button> buttons)
    : SeasonPuzzle(step, std::move(crystals)), buttons_(std::move(buttons)) {
    for (Button& button : buttons_) {
        // Crystal "left1" with "red" gives "left1CrystalAnimRed". The colour must not be empty,
        // since its first letter is read.
        const char initial = static_cast<char>(std::toupper(button.colour[0]));
        declare(crystals_[button.crystal].name + "CrystalAnim" + initial + button.colour.substr(1), button.animator);
    }
}

// Both puzzles take their hues from the nature gun, the winter one too.
const LaserGun& CrystalButtons::palette() const { return instance<SeasonLaserGun>(); }

void CrystalButtons::answer(std::string_view tap) {
    // The world names each button; it is known by the animator that its object binds.
    const auto button = std::ranges::find_if(
        buttons_, [&](const Button& each) { return each.animator && each.animator->object().name == tap; });
    // The player must stand at the button's own place, with item actions allowed.
    if (button == buttons_.end() || !rig().at(button->at) || !rig().itemActionsAllowed) return;
    // The order matters: once the puzzle is solved, press is not even called.
    if (solved() || !press(*button->animator)) return;

    recolour(crystals_[button->crystal], button->colour);
    // Each crystal needs its entry in changeTransforms, as at() throws for a missing one.
    changeCrystalPE->object().takePose(*changeTransforms.at(button->crystal));
    // The hue is used without a null check, so a button's colour must be one of the gun's seven
    // words.
    changeCrystalPE->color = palette().findHue(button->colour)->shot;
    crystalChangeAS->play();
    changeCrystalPE->play();
    onRecoloured(button->crystal);
    if (ColorsCheck()) Completed();
}

// The index runs from left to right, so 2 is right2 and 3 is right1. The last colour of each
// crystal must be on one of its two buttons, or the puzzle could not be solved.
NatureSeason2Maze::NatureSeason2Maze()
    : CrystalButtons(NatureButtons,
                     {{"left1", "orange", "blue"},
                      {"left2", "cyan", "cyan"},
                      {"right2", "blue", "purple"},
                      {"right1", "purple", "orange"}},
                     {{leftSide, 0, "red"},
                      {leftSide, 0, "blue"},
                      {leftSide, 1, "orange"},
                      {leftSide, 1, "cyan"},
                      {rightSide, 2, "cyan"},
                      {rightSide, 2, "purple"},
                      {rightSide, 3, "orange"},
                      {rightSide, 3, "blue"}}) {}

void NatureSeason2Maze::onRecoloured(int crystal) {
    // Crystal 3 gives pair 2, so crystals 2 and 3 are compared and the right screen answers.
    const int pair = crystal < 2 ? 0 : 2;
    Animator& screen = pair == 0 ? *leftScreen : *rightScreen;
    if (crystals_[pair].isRight() && crystals_[pair + 1].isRight()) {
        screen.play("GreenScreenEnable");
    } else if (screen.isIn("GreenScreenEnable")) {
        screen.play("GreenScreenDisable");
    }
}

// The machine calls this when its doors open on the puzzle, so a solved one shows both screens
// green again.
void NatureSeason2Maze::showProgress() {
    if (!solved()) return;
    leftScreen->play("GreenScreenEnable");
    rightScreen->play("GreenScreenEnable");
}

WinterSeason1Maze::WinterSeason1Maze()
    : CrystalButtons(WinterButtons,
                     {{"left1", "green", "orange"},
                      {"left2", "orange", "cyan"},
                      {"left3", "blue", "green"},
                      {"right3", "green", "yellow"},
                      {"right2", "cyan", "blue"},
                      {"right1", "yellow", "purple"}},
                     {{middle, 0, "orange"},
                      {middle, 0, "red"},
                      {middle, 1, "purple"},
                      {middle, 1, "cyan"},
                      {middle, 2, "cyan"},
                      {middle, 2, "green"},
                      {middle, 3, "green"},
                      {middle, 3, "yellow"},
                      {middle, 4, "blue"},
                      {middle, 4, "cyan"},
                      {middle, 5, "orange"},
                      {middle, 5, "purple"}}) {}

REGISTER(NatureSeason2Maze) { type.singleton(); }
REGISTER(WinterSeason1Maze) { type.singleton(); }

}  // namespace quendral
