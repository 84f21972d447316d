/*
 * Checks two walls of screens against their targets and opens the holder when both agree. A tap
 * writes the present choice through choose() or paint(), then checkWall() compares the whole wall,
 * sounds its engine and calls Completed() if the other wall is right too. The quick solution and a
 * load go through showSolved() instead, which sets both walls without the engine sounds and leaves
 * the holder to the caller.
 */
#include "puzzles/control_room/electro_ball_maze.hpp"

#include <algorithm>
#include <array>

#include "aids/hints/hint_manager.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/control_room/control_room.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

using Maze = ControlRoomElectroBallMaze;

// Pairs a present value with its target as member pointers, so the separately named fields can be
// used by index: choices[2] means third and targetThird.
template <class T> struct Setting {
    T Maze::*present;
    T Maze::*target;
};

constexpr Setting<int> choices[] = {{&Maze::first, &Maze::targetFirst},
                                    {&Maze::second, &Maze::targetSecond},
                                    {&Maze::third, &Maze::targetThird},
                                    {&Maze::fourth, &Maze::targetFourth}};

constexpr Setting<std::string> colours[] = {{&Maze::firstColor, &Maze::targetFirstColor},
                                            {&Maze::secondColor, &Maze::targetSecondColor},
                                            {&Maze::thirdColor, &Maze::targetThirdColor},
                                            {&Maze::fourthColor, &Maze::targetFourthColor}};

// The order must match screenMaterials, since paint() uses one number for both.
constexpr std::array<std::string_view, 4> colourWords = {"red", "purple", "green", "blue"};

// An unknown or empty word gives 4, one past the last colour.
std::ptrdiff_t colourNumber(std::string_view word) {
    return std::ranges::find(colourWords, word) - colourWords.begin();
}

bool allRight(const Maze& maze, const auto& wall) {
    return std::ranges::all_of(wall,
                               [&](const auto& setting) { return maze.*setting.present == maze.*setting.target; });
}

const QuickSolutionEntry quickSolution("SymbolsRiddleMaze", [] {
    instance<Maze>().showSolved();
    instance<Maze>().Completed();
});

}  // namespace

// Stores a column from 1 but a row from 0, and repaints the whole row so that the former choice
// turns red. Row 2, column 1 is renderer 2 * 3 + 1 - 1 = 6.
void Maze::choose(int row, int column) {
    this->*choices[row].present = column;
    for (int each = 1; each <= columns; ++each) {
        Renderer& screen = *controlRoom().controlRoomLeftRenderers.at(row * columns + each - 1);
        screen.setMaterial(named<Material>(each == column ? "greenScreenWithADot" : "redScreen"));
    }
}

void Maze::paint(int screen, std::ptrdiff_t colour) {
    this->*colours[screen].present = colourWords.at(colour);
    screenRenderers.at(screen)->setMaterial(*screenMaterials.at(colour));
}

// The engine sounds only when the wall changes between right and wrong; a tap that leaves it as it
// was is silent.
void Maze::checkWall(bool& wallCompleted, bool matches, AudioSource& engine) {
    if (std::exchange(wallCompleted, matches) != matches) {
        engine.clip = named<AudioClip>(matches ? "engineActivationSound" : "engineDeactivationSound");
        engine.play();
    }
    if (leftCompleted && rightCompleted) Completed();
}

void Maze::tapRow(int row, int column) {
    rig().PlaySomeSound("screenTouchSound");
    choose(row, column);
    checkWall(leftCompleted, allRight(*this, choices), *leftAS);
}

void Maze::tapColour(int screen) {
    rig().PlaySomeSound("screenTouchSound");
    const auto colour = colourNumber(this->*colours[screen].present);
    // Blue, number 3, wraps to (3 + 1) % 4 = 0, red. A screen whose word is not a known colour is
    // left as it is.
    if (colour < std::ssize(colourWords)) paint(screen, (colour + 1) % std::ssize(colourWords));
    checkWall(rightCompleted, allRight(*this, colours), *rightAS);
}

void Maze::showSolved() {
    // One index serves both walls, as there are as many rows as colour screens. The target colours
    // must be known words, because paint() uses at(), which throws for number 4.
    for (int row = 0; row < rows; ++row) {
        choose(row, this->*choices[row].target);
        paint(row, colourNumber(this->*colours[row].target));
    }
    leftCompleted = rightCompleted = controlRoom().controlRoomElectroBallMazeCompleted = true;
}

void Maze::Completed() {
    recordControlRoomPuzzle("SymbolsRiddleMaze");
    controlRoom().controlRoomElectroBallMazeCompleted = true;
    holderAnim->play("ControlRoomHolderOpen");
}

REGISTER(ControlRoomElectroBallMaze) { type.singleton(); }

namespace {

const RestoreEntry restored(RestorePhase::PillarsAndDungeon, "FirstDungeon", [] {
    if (!savedBefore("SymbolsRiddleMaze")) return;
    auto& riddle = instance<ControlRoomElectroBallMaze>();
    riddle.showSolved();
    // Shows the holder at the end of its opening; Completed() would play the opening and record
    // the win again.
    PlayAtEnd(*riddle.holderAnim, "ControlRoomHolderOpen");
});

}  // namespace
}  // namespace quendral
