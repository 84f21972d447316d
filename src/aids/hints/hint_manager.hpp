// Which puzzle the player stands at, which are solved, and the hint drone's help with them.
//
// Every puzzle has a row in puzzle_table.cpp. For its puzzle "PanningMaze" a zone supplies:
// - the text `PanningMaze.hint` in world/texts/, in both languages: up to about 280 letters where the row's font size
//   is 27 or more, 380 from 24, and 550 below that;
// - two square pictures, the materials `panningHint1` (left) and `panningHint2`: {like: hint_picture, picture: ...};
// - each target that the row names, 6 to 20 in front of the viewpoint and with its yaw:
//       - {use: drone_target, id: panningMazeTarget1, at: [4, 6, 30], yaw: 90}
// - what the quick solution does; the flashes and the completed flag are seen to here:
//       const QuickSolutionEntry panning("PanningMaze", [] { instance<SoundMaze>().Completed(); });
#pragma once

#include <memory>

#include "controller/stage.hpp"

namespace quendral {

inline constexpr std::string_view noPuzzle = "null";

/// What the hint drone can do for a puzzle.
enum class Help { Both, HintOnly, QuickOnly, AsBefore };

struct Puzzle;

class HintManager : public Component {
public:
    FIELD(std::string, currentMaze, "DiamondReplaceMaze");      ///< The unsolved puzzle at hand.
    FIELD(std::string, currentMazeTrue, "DiamondReplaceMaze");  ///< The puzzle at hand, solved or not.
    FIELD(bool, hintyActivated);                                ///< The drone is flying to the puzzle.
    FIELD(bool, hintyDisassembled);                             ///< A hint's text is up.
    FIELD(double, offsetForHinty);                              ///< How near its target the drone has arrived.
    FIELD(std::vector<std::string>, unlockedMazes);             ///< Those with which the drone has helped.
    FIELD(int, afterBridgeLaserMazeProgress);

    HintManager();
    ~HintManager() override;

    void HintSolution();
    void HintSolutionExit();
    void QuickSolution();
    void HintyHelp();

    /// That the puzzle of this row is solved; its field is declared under the row's name.
    bool& solvedFlag(const Puzzle& row);

private:
    void recordUse();

    std::unique_ptr<bool[]> solved_;
};

HintManager& hints();

/// False of a puzzle that has no completed flag. Here and below an unknown key is a reported fault.
bool solved(std::string_view key);

/// The player has come to a puzzle: `currentMazeTrue` names it, and while it is unsolved the drone offers its help.
void offerPuzzle(std::string_view key, Help help = Help::Both);
/// Makes it `currentMaze` and `currentMazeTrue`, solved or not.
void setPuzzle(std::string_view key, Help help = Help::AsBefore);
void allowHelp(Help help);
/// Clears `currentMaze` only; setPuzzle(noPuzzle) clears both.
void leavePuzzle();
void markSolved(std::string_view key);
/// Marks it as solved and leaves it.
void completePuzzle(std::string_view key);

class QuickSolutionEntry {
public:
    /// While `available` fails, the drone says "not from here or not yet" in place of the quick solution. A key entered
    /// twice throws, so the program stops as it starts.
    QuickSolutionEntry(std::string_view key, Action effect, Test available = {});
};

}  // namespace quendral
