// Every puzzle that the hint drone knows: its flag, what a save keeps of it, its hint and its quick solution's flight.
#pragma once

#include "aids/hints/hint_manager.hpp"
#include "controller/save_manager.hpp"

namespace quendral {

/// What comes back after a load: that the drone helped with the puzzle, and that it is solved.
enum class Kept { Both, UseOnly, Nothing };

struct Hint {
    std::string_view pictures;  ///< With "Hint1" and "Hint2", the names of its materials; none for no hint.
    double fontSize = 0;
    double russianFontSize = fontSize;
    std::string_view face = "hintyLaughFace";
    /// A later step of it, a puzzle of its own: once that is solved the drone tells only what is left, with the text
    /// "<key>.rest" and the pictures "<pictures>Rest1" and "<pictures>Rest2".
    std::string_view until;
};

struct DroneTarget {
    std::string_view id;
    Names at;  ///< None for anywhere.
};

struct DroneFlight {
    /// None for no quick solution. Where none suits the viewpoint, the drone solves the puzzle without flying.
    std::vector<DroneTarget> targets;
    double tolerance = 0.2;  ///< How near its target, along each axis, the drone is when it solves the puzzle.
    double speed = 0.7;
    Names alsoSolves;
};

/// A flag that play sets once the puzzle, or a part of it, is solved, a field of SaveManager under that name. SaveAll
/// stores it as true under `key` while its gate, the field that heads its area's group, is set too.
struct Saved {
    std::string_view field;
    std::string_view key;
    bool SaveManager::*gate = nullptr;
};

struct Puzzle {
    std::string_view key;
    std::string_view flag;     ///< The field of HintManager that holds that it is solved; none for none.
    std::vector<Saved> saved;  ///< Reached by their places with savedFlag(); none for a puzzle stored otherwise.
    Kept kept = Kept::Both;
    bool silentOnceSolved = false;  ///< The drone offers no help then, even while it is the current puzzle.
    Hint hint;
    DroneFlight flight;
};

const std::vector<Puzzle>& allPuzzles();
/// Null for "null" and for anything else that is not a puzzle's key.
const Puzzle* findPuzzle(std::string_view key);

}  // namespace quendral
