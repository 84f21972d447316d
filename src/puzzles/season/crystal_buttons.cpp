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
        const char initial = static_cast<char>(std::toupper(button.colour[0]));
        declare(crystals_[button.crystal].name + "CrystalAnim" + initial + button.colour.substr(1), button.animator);
    }
}

const LaserGun& CrystalButtons::palette() const { return instance<SeasonLaserGun>(); }

void CrystalButtons::answer(std::string_view tap) {
    const auto button = std::ranges::find(buttons_, tap, &Button::tap);
    if (button == buttons_.end() || !rig().at(button->at) || !rig().itemActionsAllowed) return;
    if (solved() || !press(*button->animator)) return;

    recolour(crystals_[button->crystal], button->colour);
    changeCrystalPE->object().takePose(*changeTransforms.at(button->crystal));
    changeCrystalPE->color = palette().findHue(button->colour)->shot;
    crystalChangeAS->play();
    changeCrystalPE->play();
    onRecoloured(button->crystal);
    if (ColorsCheck()) Completed();
}

NatureSeason2Maze::NatureSeason2Maze()
    : CrystalButtons(NatureButtons,
                     {{"left1", "orange", "blue"},
                      {"left2", "cyan", "cyan"},
                      {"right2", "blue", "purple"},
                      {"right1", "purple", "orange"}},
                     {{"NZ2_LL_Red", leftSide, 0, "red"},
                      {"NZ2_LL_Blue", leftSide, 0, "blue"},
                      {"NZ2_LR_Orange", leftSide, 1, "orange"},
                      {"NZ2_LR_Cyan", leftSide, 1, "cyan"},
                      {"NZ2_RL_Cyan", rightSide, 2, "cyan"},
                      {"NZ2_RL_Purple", rightSide, 2, "purple"},
                      {"NZ2_RR_Orange", rightSide, 3, "orange"},
                      {"NZ2_RR_Blue", rightSide, 3, "blue"}}) {}

void NatureSeason2Maze::onRecoloured(int crystal) {
    const int pair = crystal < 2 ? 0 : 2;
    Animator& screen = pair == 0 ? *leftScreen : *rightScreen;
    if (crystals_[pair].isRight() && crystals_[pair + 1].isRight()) {
        screen.play("GreenScreenEnable");
    } else if (screen.isIn("GreenScreenEnable")) {
        screen.play("GreenScreenDisable");
    }
}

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
                     {{"WZ_LL3_Orange", middle, 0, "orange"},
                      {"WZ_LL3_Red", middle, 0, "red"},
                      {"WZ_LL2_Purple", middle, 1, "purple"},
                      {"WZ_LL2_Cyan", middle, 1, "cyan"},
                      {"WZ_LL_Cyan", middle, 2, "cyan"},
                      {"WZ_LL_Green", middle, 2, "green"},
                      {"WZ_RR_Green", middle, 3, "green"},
                      {"WZ_RR_Yellow", middle, 3, "yellow"},
                      {"WZ_RR2_Blue", middle, 4, "blue"},
                      {"WZ_RR2_Cyan", middle, 4, "cyan"},
                      {"WZ_RR3_Orange", middle, 5, "orange"},
                      {"WZ_RR3_Purple", middle, 5, "purple"}}) {}

REGISTER(NatureSeason2Maze) { type.singleton(); }
REGISTER(WinterSeason1Maze) { type.singleton(); }

}  // namespace quendral
