// A hint: the drone lifts its screens, shows two pictures on them and has its say below.
#include "aids/hints/drone_screens.hpp"
#include "aids/hints/puzzle_table.hpp"
#include "aids/notes/notes_manager.hpp"
#include "aids/photo/gallery_view_mode.hpp"
#include "controller/rotate_cam.hpp"
#include "platform/loading/texts.hpp"
#include "platform/ui/text.hpp"
#include "puzzles/animation_manager.hpp"

namespace quendral {
namespace {

// The table's font size stays the text's own, but the panel is scaled so that the letters are as large as fill it.
// A word too long for a line at the least size, such as a run of digits, is broken rather than shrunk further.
constexpr double largestLetters = 60;
constexpr double leastLetters = 42;

bool screensAtRest() {
    const Animator& screens = animator("hintyScreensAnim");
    return screens.state().normalizedTime > 1 && !screens.inTransition();
}

void showPanel(bool shown) {
    rig().inInspectItemsMode = hints().hintyDisassembled = shown;
    setInterfaceHidden(shown);
    for (const char* part : {"hintBlackScreenAnim", "hintTextAnim", "hintyScreensAnim"}) {
        animator(part).setBool("activate", shown);
    }
}

void writeHint(Wording& wording, double fontSize) {
    Text& text = named<Text>("hintText");
    const Vec2 box = text.size * text.object().localScale().x;
    text.wording = wording;
    text.takeWording();
    text.size = box;
    const double scale = text.fittingSize(largestLetters, leastLetters) / fontSize;
    text.object().setLocalScale(Vec3{scale});
    text.size = box / scale;
    text.fontSize = fontSize;
}

}  // namespace

void HintManager::HintSolution() {
    if (!rig().hintSolutionCanBeUsed) return;
    recordUse();
    const Puzzle* puzzle = findPuzzle(currentMaze);
    if (!puzzle || puzzle->hint.pictures.empty() || hintyActivated || !screensAtRest() || !overlayOpen()) return;

    const Hint& hint = puzzle->hint;
    const bool rest = !hint.until.empty() && solved(hint.until);
    const std::string pictures = std::string(hint.pictures) + (rest ? "Rest" : "Hint");
    showOnDroneScreens(pictures + "1", pictures + "2");
    writeHint(named<Wording>(currentMaze + (rest ? ".rest" : ".hint")),
              rig().language == "English" ? hint.fontSize : hint.russianFontSize);
    setMaterial("hinty", hint.face);
    hideDroneButtons();
    showPanel(true);
}

void HintManager::HintSolutionExit() {
    if (!screensAtRest()) return;
    showPanel(false);
    // Closing and opening again chooses the screens anew.
    AnimationManager::HintButton();
    AnimationManager::HintButton();
    show({"hintSolutionButton", "quickSolutionButton"});
    refreshDroneScreens();
}

}  // namespace quendral
