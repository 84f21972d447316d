// The buttons and screens of the control room's puzzles.
#include "dispatcher/area.hpp"
#include "puzzles/control_room/electro_ball_maze.hpp"
#include "puzzles/control_room/scanner_machine_maze.hpp"
#include "puzzles/control_room/sound_maze.hpp"

namespace quendral {
namespace {

using Riddle = ControlRoomElectroBallMaze;

// The position in this table decides what the riddle is told: taps() turns the name at [1][2],
// "SThird", into a call of tapRow(1, 3). Reordering the names rewires the screens.
constexpr std::string_view rowScreens[Riddle::rows][Riddle::columns] = {{"FFirst", "FSecond", "FThird"},
                                                                        {"SFirst", "SSecond", "SThird"},
                                                                        {"TFirst", "TSecond", "TThird"},
                                                                        {"FrFirst", "FrSecond", "FrThird"}};
// One colour screen for each row, read with the same zero-based row index as the table above.
constexpr std::string_view colourScreens[Riddle::rows] = {"FirstColor", "SecondColor", "ThirdColor", "FourthColor"};

// The lambda copies the views and the speaker number, not the text behind the views, so callers
// must pass names that outlive the rule, as the literals in taps() do. Both animators are looked
// up at the tap, not when the rule is built.
TapRule answerButton(std::string_view tap, std::string_view button, std::string_view indicator, int speaker) {
    return {.tap = tap, .at = "T_ControlRoomSoundMaze", .action = [=] {
                instance<SoundMaze>().pressAnswer(speaker, animator(button), animator(indicator));
            }};
}

// The colour travels as text to pressWarning, so its spelling has to match what that method
// expects.
TapRule warningButton(std::string_view tap, std::string_view button, std::string_view colour) {
    return {.tap = tap, .at = "T_ControlRoomScannerMachine", .action = [=] {
                instance<ScannerMachineMaze>().pressWarning(colour, animator(button));
            }};
}

// The speaker numbers do not follow the buttons from left to right: the left button passes 2, the
// middle one 1 and the right one 3.
std::vector<TapRule> taps() {
    std::vector<TapRule> rules = {
        {.tap = "SoundMazePlayButton",
         .at = "T_ControlRoomSoundMaze",
         .action = [] { instance<SoundMaze>().pressPlay(); }},
        answerButton("SoundMazeLeftButton", "soundMazeLeftButtonAnim", "leftTrueFalseAnim", 2),
        answerButton("SoundMazeMidButton", "soundMazeMidButtonAnim", "midTrueFalseAnim", 1),
        answerButton("SoundMazeRightButton", "soundMazeRightButtonAnim", "rightTrueFalseAnim", 3),
        warningButton("RedWarningButton", "redWarningButtonAnim", "red"),
        warningButton("YellowWarningButton", "yellowWarningButtonAnim", "yellow"),
        warningButton("GreenWarningButton", "greenWarningButtonAnim", "green"),
    };
    for (int row = 0; row < Riddle::rows; ++row) {
        for (int column = 0; column < Riddle::columns; ++column) {
            // The row stays zero-based while the column is passed one-based. Capturing by value
            // freezes both numbers for this screen; the loop variables are gone by the time a tap
            // comes.
            const auto choose = [=] { instance<Riddle>().tapRow(row, column + 1); };
            rules.push_back({.tap = rowScreens[row][column], .at = "T_ControlRoomLeftMaze", .action = choose});
        }
        // A colour screen passes its zero-based row alone, so "ThirdColor" calls tapColour(2).
        const auto step = [=] { instance<Riddle>().tapColour(row); };
        rules.push_back({.tap = colourScreens[row], .at = "T_ControlRoomRightMaze", .action = step});
    }
    return rules;
}

const AreaEntry puzzles([] { return Area{.scenes = "FirstDungeon", .zone = "Dungeon", .taps = taps()}; });

}  // namespace
}  // namespace quendral
