/*
 * Runs a memory game as a small state machine driven by calls to `AnimEnded`. `begin` lights the
 * first colour, further calls light the rest, and after the last one the screens accept taps
 * through `answer`. A completed sequence is judged only at the following `AnimEnded`, which raises
 * the level or calls `complete`. A mistake sets `losing`, which holds the game until
 * `PlayingToFalse` clears it together with `playing` and so frees the start button.
 */
#include "puzzles/nursery/lights_maze.hpp"

#include <algorithm>

#include "aids/hints/hint_manager.hpp"
#include "controller/save_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// This order also binds `screens` and `lightsAnimators`: "Purple" is index 2 in all three, so a
// change here must be made there too.
constexpr std::string_view colours[] = {"Blue", "Orange", "Purple", "Yellow", "Red"};
constexpr std::string_view screens[] = {"BlueScreen", "OrangeScreen", "PurpleScreen", "YellowScreen", "RedScreen"};
constexpr int lastLevel = 3;

const std::vector<std::string_view>& sequenceOf(int level) {
    static const std::vector<std::string_view> sequences[lastLevel] = {
        {"Orange", "Purple", "Red", "Yellow", "Blue"},
        {"Blue", "Blue", "Blue", "Orange", "Yellow", "Red", "Red"},
        {"Red", "Red", "Blue", "Blue", "Blue", "Orange", "Purple", "Yellow", "Red", "Red", "Blue", "Blue", "Blue",
         "Orange", "Purple", "Yellow"},
    };
    // Level 1 is entry 0; a level outside 1 to 3 takes the nearest sequence.
    return sequences[std::clamp(level, 1, lastLevel) - 1];
}

LightsMaze& maze() { return instance<LightsMaze>(); }

/// The lamps above the lights count the rounds done, and the stand says that the way back waits for the last.
void showRounds(int done, bool kept) {
    animator("lightsMazeRoundsAnim").setInt("done", done);
    thing("lightsMazeStaySign").setActive(kept);
}

const QuickSolutionEntry quickSolution("NurseryLightsMaze", [] { maze().complete(); });

const RestoreEntry restored(RestorePhase::PillarsAndDungeon, "FirstDungeon", [] {
    // Time 1 shows the clips at their end. Calling `showSolved` directly leaves out the saving
    // that `complete` does.
    if (savedBefore("NurseryLightsMaze")) maze().showSolved(1);
});

const AreaEntry console([] {
    Area area{.scenes = "FirstDungeon", .zone = "Dungeon"};
    area.taps = {
        {.tap = "LightsMazeButtonHolder",
         .at = "T_NurseryLightsMaze",
         .when = [] { return !maze().playing && !maze().finished; },
         .action =
             [] {
                 if (press(animator("nurseryLightsMazeButtonAnim"), "activate")) maze().begin();
             }},
        forceFieldRule("NurseryDoorForceFieldHolder", "T_NurseryFirstSphereDoor", "nurseryDoorForceFieldAnim"),
    };
    for (std::size_t index = 0; index < std::size(colours); ++index) {
        area.taps.push_back({.tap = screens[index],
                             .at = "T_NurseryLightsMaze",
                             .when = [] { return maze().answering; },
                             .action = [index] { maze().answer(colours[index]); }});
    }
    return area;
});

}  // namespace

void LightsMaze::light(std::string_view colour) {
    const auto index = std::ranges::find(colours, colour) - std::begin(colours);
    lightsAnimators.at(index)->play("LightsMaze" + std::string(colour), 0, 0);
}

/// The red light's state has the plain name and carries the display's sound and events; the others are numbered.
void LightsMaze::display(const std::string& state, double normalizedTime) {
    for (std::size_t number = 1; number <= lightsAnimators.size(); ++number) {
        // With five lights, "LightsMazeWin" becomes "LightsMazeWin1" to "LightsMazeWin4", and the
        // fifth plays the plain name.
        const std::string suffix = number < lightsAnimators.size() ? std::to_string(number) : "";
        lightsAnimators[number - 1]->play(state + suffix, 0, normalizedTime);
    }
}

void LightsMaze::begin() {
    playing = true;
    answering = rig().backShouldWork = false;
    progress = 0;
    // Counts the light lit below, so the next one is `sequence[1]`.
    shown_ = 1;
    showRounds(level - 1, true);
    light(sequenceOf(level).front());
}

void LightsMaze::answer(std::string_view colour) {
    light(colour);
    const auto& sequence = sequenceOf(level);
    // The bound makes an extra tap after the last right answer a mistake: in level 1 a sixth tap
    // before `AnimEnded` loses the round.
    if (progress < std::ssize(sequence) && sequence[progress] == colour) {
        ++progress;
    } else {
        GameOver();
    }
}

void LightsMaze::AnimEnded() {
    if (!playing || losing || finished) return;
    const auto& sequence = sequenceOf(level);
    if (!answering) {
        // In level 1 the fifth light brings `shown_` to 5, and answers open only at the call after
        // that.
        answering = shown_ >= sequence.size();
        if (!answering) light(sequence[shown_++]);
    } else if (progress == std::ssize(sequence) && level >= lastLevel) {
        complete();
    } else if (progress == std::ssize(sequence)) {
        answering = false;
        progress = 0;
        // The new level waits for another `begin`, which also resets `shown_`.
        ++level;
        showRounds(level - 1, true);
        display("LightsMazeWin");
    }
}

void LightsMaze::GameOver() {
    // `level` is kept, so the next `begin` repeats the same sequence.
    losing = true;
    answering = false;
    progress = 0;
    display("LightsMazeLose");
}

void LightsMaze::complete() {
    // Qualified because the member `progress` hides the function of that name.
    SaveManager& saved = quendral::progress();
    saved.saveDungeonObjects = savedFlag("NurseryLightsMaze") = rig().backShouldWork = true;
    showSolved(0);
}

void LightsMaze::showSolved(double normalizedTime) {
    answering = false;
    finished = true;
    showRounds(lastLevel, false);
    display("LightsMazeEnd", normalizedTime);
    lowerForceField("nurseryDoorForceFieldAnim", normalizedTime);
}

REGISTER(LightsMaze) {
    type.singleton();
    OPERATION(AnimEnded);
    OPERATION(GameOver);
    OPERATION(PlayingToFalse);
    for (const std::string_view colour : colours) {
        // These operations only light the colour; they do not count as answers.
        type.operation(std::string(colour) + "Screen", [colour](LightsMaze& self) { self.light(colour); });
    }
}

}  // namespace quendral
