/*
 * Runs three arcade games on one set of code, with each row of games() giving a Minigame its view,
 * buttons, phases and reward. A tap on the start button begins play, arrow buttons reach step()
 * through FirstMinigameButton(), and update() turns the figure's trigger flags into a loss or the
 * next phase. A win, whether played, solved by the quick solution or restored on load, ends in
 * Completed(), which runs the reward. The picture and the start button are handled by offer(),
 * stop() and the delayed OfferAgain(), with showsLoss_ telling whether a loss is still on the
 * screen.
 */
#include "puzzles/cave/minigame.hpp"

#include <algorithm>

#include "aids/hints/hint_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/cave/mountain_cave.hpp"
#include "puzzles/trigger_sensor.hpp"
#include "restore/restore.hpp"

namespace quendral {

struct MinigameRules {
    std::string name;
    std::string_view viewpoint;
    std::string_view startButton;
    std::string_view arrows;  ///< What the ids of its arrow buttons begin with.
    std::vector<std::string_view> phases;
    std::string_view idle = "IdleMinigame";
    bool sideways = true;
    bool dark = false;  ///< Only a spot around the figure is lit, and its beeps are the other way round.
    Action reward;

    // The key of both the saved flag and the quick solution: "FirstMinigame" gives
    // "FirstMinigameMaze".
    std::string puzzle() const { return name + "Maze"; }
};

namespace {

constexpr Vec4 markerStart{-0.72, -4.04, 0, 0};

struct Arrow {
    std::string_view holder;
    std::string_view direction;
    int across;
    int up;
};

constexpr Arrow arrows[] = {
    {"ButtonUpHolder", "Up", 0, 1},
    {"ButtonDownHolder", "Down", 0, -1},
    {"ButtonRightHolder", "Right", 1, 0},
    {"ButtonLeftHolder", "Left", -1, 0},
};

void freeWinterCard() {
    lowerForceField("secondMinigameForceFieldAnim");
    cave().secondMinigameCompleted = true;
}

void energiseDiamondScreen() {
    setMaterial("diamondScreen", "energyMaterial");
    cave().thirdMinigameCompleted = true;
    checkFinalDoorPower();
}

// The rows live in a function-local static, so the references that tap rules and Minigame::rules
// keep into them stay valid. Their order matters to minigame(), which takes game 1 from row 0.
const std::vector<MinigameRules>& games() {
    static const std::vector<MinigameRules> rows = {
        {.name = "FirstMinigame",
         .viewpoint = "T_MountainCaveFirstMinigame",
         .startButton = "WorldButton_FirstMiniGame",
         .arrows = "firstMiniGame",
         .phases = {"firstMiniGame"},
         .idle = "disabled",
         .sideways = false,
         .reward = [] { lowerForceField("forceFieldAnim"); }},
        {.name = "SecondMinigame",
         .viewpoint = "T_MountainCaveSecondMinigame",
         .startButton = "WorldButton_SecondMiniGame",
         .arrows = "secondMiniGame",
         .phases = {"SecondMinigameFirstPhase", "SecondMinigameSecondPhase", "SecondMinigameThirdPhase"},
         .reward = freeWinterCard},
        {.name = "ThirdMinigame",
         .viewpoint = "T_MountainCaveThirdMinigame",
         .startButton = "WorldButton_ThirdMiniGame",
         .arrows = "thirdMiniGame",
         .phases = {"ThirdMinigame"},
         .dark = true,
         .reward = energiseDiamondScreen},
    };
    return rows;
}

Minigame& gameOf(const MinigameRules& rules) { return instance<Minigame>(rules.name); }

// Finds the game by the view the player is at and the direction by the button's name, because the
// games share the same holder names. Whether a game is running is tested here, as step() does not
// ask.
void FirstMinigameButton(AnimationManager& button) {
    const auto rules = std::ranges::find(games(), rig().lastCollider, &MinigameRules::viewpoint);
    const Arrow* arrow = std::ranges::find(arrows, button.name(), &Arrow::holder);
    if (rules == games().end() || arrow == std::end(arrows) || !gameOf(*rules).playing) return;
    // Right and up sound high, left and down low, and the dark game swaps them: right gives 1 + 0
    // > 0, and true != true then picks the low sound.
    const bool high = (arrow->across + arrow->up > 0) != rules->dark;
    sound(high ? "firstMinigameUp" : "firstMinigameDown").play();
    gameOf(*rules).step(arrow->across, arrow->up);
}

void showSecondScreenPowered() {
    cave().secondMinigameActivated = true;
    minigame(2).minigameScreen->setMaterial(*minigame(2).startMaterial);
    animator("buttonPressAnim").play("ElevatorsEnergyButton", 0, 0);
}

// Records the power and shows it, while a load calls only showSecondScreenPowered(), which writes
// no progress.
void powerSecondScreen() {
    progress().saveMountainCaveObjects = progress().secondMinigameActivated = true;
    showSecondScreenPowered();
}

std::vector<TapRule> taps() {
    std::vector<TapRule> rules = {
        {.tap = "ButtonPress",
         .at = "T_MountainCaveSecondSwitchElevatorUp",
         .needsItemActions = false,
         .when = [] { return !cave().secondMinigameActivated; },
         .action =
             [] {
                 powerSecondScreen();
                 sound("elevatorsEngineAS").play();
             }},
        forceFieldRule("FirstMinigameForceField", "T_MountainCaveFirstMinigame", "forceFieldAnim"),
        forceFieldRule("SecondMinigameForceField", "T_MountainCaveSecondMinigame", "secondMinigameForceFieldAnim"),
    };
    for (const MinigameRules& game : games()) {
        rules.push_back(
            {.tap = game.startButton, .at = game.viewpoint, .action = [&game] { gameOf(game).MiniGameStart(); }});
        for (const Arrow& arrow : arrows) {
            if (arrow.across != 0 && !game.sideways) continue;
            // The left arrow of the second game gives "secondMiniGameLeftButtonAnim". The lambda
            // below copies the string, which ends with this pass of the loop.
            const std::string id = std::string(game.arrows).append(arrow.direction).append("ButtonAnim");
            rules.push_back(
                {.tap = arrow.holder, .at = game.viewpoint, .action = [id] { press(animator(id), "activate"); }});
        }
    }
    return rules;
}

const AreaEntry buttons([] { return Area{.scenes = "Base", .zone = "MountainCave", .taps = taps()}; });

const QuickSolutionEntry first("FirstMinigameMaze", [] { minigame(1).Completed(); });
const QuickSolutionEntry second("SecondMinigameMaze", [] {
    // The power comes first because it puts the start material on the screen, which would
    // otherwise cover the victory picture from Completed().
    powerSecondScreen();
    minigame(2).Completed();
});
const QuickSolutionEntry third("ThirdMinigameMaze", [] { minigame(3).Completed(); });

const RestoreEntry screens(RestorePhase::BaseWorld, "Base", [] {
    // Kept ahead of the loop, so that a won second game ends on its victory picture and not on the
    // start picture.
    if (stored("SecondMinigameActivated")) showSecondScreenPowered();
    for (const MinigameRules& game : games()) {
        // This runs the reward again on a load that finds the game won, so a reward must bear
        // being repeated.
        if (stored(game.name + "Completed")) gameOf(game).Completed();
    }
});

}  // namespace

/// How long the screen tells of a loss before it offers the game again.
constexpr double lossSeconds = 2;

Minigame& minigame(int number) { return gameOf(games()[number - 1]); }

// NextLevel() and stop() both return the figure here, so the position has to be read before a step
// moves it.
void Minigame::onCreate() { figureStart_ = player->localPosition(); }

void Minigame::offer() {
    const bool dark = this == &minigame(2) && !cave().secondMinigameActivated;
    if (dark || savedFlag(rules->puzzle())) return;
    // Coming back while the loss is still shown offers the game at once, and the cleared flag
    // makes the pending OfferAgain() do nothing.
    if (std::exchange(showsLoss_, false)) minigameScreen->setMaterial(*startMaterial);
    setEnabled(true);
    show(rules->startButton);
}

void Minigame::leave() {
    setEnabled(false);
    hide(rules->startButton);
}

void Minigame::MiniGameStart() {
    rig().PlaySomeSound("minigameActivation");
    showsLoss_ = false;
    playing = true;
    minigameAnim->setEnabled(true);
    minigameAnim->play(rules->phases.front(), 0, 0);
    rig().backShouldWork = false;
    hide(rules->startButton);
    minigameScreen->setMaterial(*miniGameMaterial);
}

// The index is the number of finished phases. With three phases, 1 and 2 play the second and
// third, and 3 equals the size and wins; with one phase the first finish wins.
void Minigame::NextLevel(int index) {
    minigameScreen->ownMaterial().contentLocation = markerStart;
    player->setLocalPosition(figureStart_);
    if (index < std::ssize(rules->phases)) {
        minigameAnim->play(rules->phases[index], 0, 0);
    } else {
        Completed();
    }
}

void Minigame::stop(Material& picture) {
    playing = false;
    player->setLocalPosition(figureStart_);
    minigameAnim->play(rules->idle, 0, 0);
    minigameScreen->setMaterial(picture);
    rig().backShouldWork = true;
}

void Minigame::GameOver() {
    rig().PlaySomeSound("minigameDeactivation");
    // MiniGameStart() plays the first phase without touching level, so a loss has to set the count
    // back.
    level = 0;
    stop(lostMaterial ? *lostMaterial : *startMaterial);
    showsLoss_ = true;
    invoke("OfferAgain", lossSeconds);
}

void Minigame::OfferAgain() {
    if (!std::exchange(showsLoss_, false)) return;
    minigameScreen->setMaterial(*startMaterial);
    // The player may have left during the delay; the picture is reset all the same, but the button
    // then waits for offer().
    if (enabled()) show(rules->startButton);
}

void Minigame::Completed() {
    // Keeps an OfferAgain() still pending from a loss from replacing the victory picture.
    showsLoss_ = false;
    completePuzzle(rules->puzzle());
    rules->reward();
    progress().saveMountainCaveObjects = savedFlag(rules->puzzle()) = true;
    stop(*victoryMaterial);
    hide(rules->startButton);
    // Comes after stop(), which still plays the idle state on this animator.
    minigameAnim->setEnabled(false);
}

void Minigame::step(int across, int up) {
    // Applies the same step to the marker, the light and the figure, each in its own units. The x
    // value is only capped at xMost, so leftward movement stops there: the marker at -0.72 would
    // go to 0.28 and is held at -0.72, while a step right gives -1.72.
    const auto move = [&](double& x, double xStep, double xMost, double& y, double yStep, Vec2 yRange) {
        x = std::min(x - across * xStep, xMost);
        y = std::clamp(y + up * yStep, yRange.x, yRange.y);
    };
    Material& screen = minigameScreen->ownMaterial();
    // The negative yStep makes up lower the value: from -4.04 three steps reach -7.04, and the
    // fourth is held at -7.88 instead of -8.04.
    move(screen.contentLocation.x, 1, markerStart.x, screen.contentLocation.y, -1, {-7.88, -1.5});
    if (rules->dark) move(screen.lightOffset.x, 0.074, 0.38, screen.lightOffset.y, -0.06, {-0.04, 0.32});
    Vec3 figure = player->localPosition();
    move(figure.z, figureStep.x, figureStart_.z, figure.y, figureStep.y, figureHeights);
    player->setLocalPosition(figure);
}

void Minigame::update() {
    // Both flags are cleared even when no game runs, so a leftover touch cannot decide the next
    // one. If both are set in one update, the hit counts.
    const bool hit = std::exchange(playerTriggerEnterCheck->enteredTrigger, false);
    const bool finished = std::exchange(playerTriggerEnterCheck->finished, false);
    if (!playing) return;  // the drone's win puts the figure back, perhaps onto an obstacle
    if (hit) {
        GameOver();
    } else if (finished) {
        NextLevel(++level);
    }
}

REGISTER(Minigame) {
    for (const MinigameRules& rules : games()) {
        // Binds each variant of the class to its own row; rules is null before that.
        type.variant(rules.name, [&rules](Minigame& game) { game.rules = &rules; });
    }
    OPERATION(MiniGameStart);
    OPERATION(NextLevel);
    OPERATION(GameOver);
    OPERATION(OfferAgain);
    OPERATION(Completed);
    for (const Arrow& arrow : arrows) {
        type.operation(std::string("PlayerMove").append(arrow.direction),
                       [&arrow](Minigame& game) { game.step(arrow.across, arrow.up); });
    }
}

EXTEND(AnimationManager) {
    type.operation("FirstMinigameButton", FirstMinigameButton);
    type.operation("FirstMinigameCompleted", [] { minigame(1).Completed(); });
}

}  // namespace quendral
