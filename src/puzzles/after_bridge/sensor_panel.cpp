/*
 * Keeps two grids of sensors, each compared with a pattern of its own. The beam lights sensors by
 * name, and while a panel is enabled its update looks for a mismatch in every frame and records
 * the panel as solved when there is none. Both panels write to one shared progress count, which
 * marks the puzzle solved at two. Saving and restoring go by sensor index, in the same row-by-row
 * order as the pattern.
 */
#include "puzzles/after_bridge/sensor_panel.hpp"

#include "aids/hints/hint_manager.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/after_bridge/houses_maze.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr std::string_view puzzleKey = "AfterBridgeLasersMaze";

constexpr SensorPanel::Layout rightLayout{
    .sensorPrefix = "LA_",
    .columns = 8,
    .pattern =
        "..#.#.#."
        "#.#.#.#."
        "#.#.#.#."
        "..#####.",
    .sound = "afterBridgeLeftLaserMazeAudioSource",
    .sensorKey = "ShouldSensorActivate",
    .saved = 0,
};

constexpr SensorPanel::Layout leftLayout{
    .sensorPrefix = "LAS_",
    .columns = 5,
    .pattern =
        "#####"
        "#.#.#"
        "..#??",
    .sound = "afterBridgeLaserMazeAudioSource",
    .sensorKey = "ShouldSensorActivateLeft",
    .saved = 1,
};

void pressReset() {
    if (!press(animator("laserActivation"))) return;
    press(animator("laserActivation2"));
    // The buttons move in any case, but nothing is reset until at least one of the two houses'
    // mazes is complete.
    if (!firstHouseMaze().completed && !secondHouseMaze().completed) return;
    sound("afterBridgeLaserMazeResettingAuidoSource").play();
    progress().saveAfterBridgeOrInCaveObjects = true;
    rightPanel().reset();
    leftPanel().reset();
}

const AreaEntry resetButtons([] {
    return Area{
        .scenes = "Base",
        .zone = "AfterBridge",
        .taps = {{.tap = "LaserActivation", .at = {"T_FirstHouseArrows", "T_SecondHouseArrows"}, .action = pressReset}},
    };
});

const QuickSolutionEntry bothPanels(puzzleKey, [] {
    rightPanel().solve();
    leftPanel().solve();
});

const SaveEntry sensors(SaveStep::AfterBridge, "Base", [] {
    rightPanel().save();
    leftPanel().save();
});

const RestoreEntry restored(RestorePhase::Doors, "Base", [] {
    rightPanel().restore();
    leftPanel().restore();
});

}  // namespace

SensorPanel& rightPanel() { return instance<SensorPanel>("LaserActivationMaze"); }
SensorPanel& leftPanel() { return instance<SensorPanel>("LaserActivationMazeLeft"); }

// The layout must already be set, as the pattern's length decides how many flags there are.
void SensorPanel::onCreate() { shoudSensoractivate.assign(layout->pattern.size(), false); }

// Keeps the flag and the two objects in step. Both object lists need an entry for each character
// of the pattern, or at() throws.
void SensorPanel::light(std::size_t sensor, bool lit) {
    shoudSensoractivate.at(sensor) = lit;
    activated.at(sensor)->setActive(lit);
    deactivated.at(sensor)->setActive(!lit);
}

bool SensorPanel::receiveBeam(std::string_view sensor) {
    if (!sensor.starts_with(layout->sensorPrefix)) return false;
    // For "LA_2.3" the row is 1 and the last character gives column 2, so the index is 1 * 8 + 2 =
    // 10. Row and column must each be a single digit.
    const std::size_t row = sensor[layout->sensorPrefix.size()] - '1';
    const std::size_t index = row * layout->columns + (sensor.back() - '1');
    // The beam reports the same sensor at each physics step, so the sound plays only on the change
    // from dark to lit.
    if (!shoudSensoractivate.at(index)) sound(layout->sound).play();
    light(index, true);
    return true;
}

// Leaves completed alone, so a panel that has been solved still counts after its lights go out.
void SensorPanel::reset() {
    for (std::size_t sensor = 0; sensor < layout->pattern.size(); ++sensor) light(sensor, false);
}

void SensorPanel::solve() {
    for (std::size_t sensor = 0; sensor < layout->pattern.size(); ++sensor) {
        // A '?' sensor keeps whatever state it has, since either one fits.
        if (layout->pattern[sensor] != '?') light(sensor, layout->pattern[sensor] == '#');
    }
    setEnabled(true);
    recordSolved();
}

void SensorPanel::update() {
    for (std::size_t sensor = 0; sensor < layout->pattern.size(); ++sensor) {
        // A lit sensor fails on '.', a dark one on '#', and '?' equals neither. On the left panel
        // 3.1 must be dark, while 3.4 may be either.
        if (layout->pattern[sensor] == (shoudSensoractivate[sensor] ? '.' : '#')) return;
    }
    recordSolved();
}

// A panel counts once, however many frames it holds its pattern: the puzzle is solved with both, so that the drone
// still helps with the other panel after the first.
void SensorPanel::recordSolved() {
    completed = savedFlag(puzzleKey, layout->saved) = progress().saveAfterBridgeOrInCaveObjects = true;
    // Added up afresh from both flags rather than incremented, so repeated calls for one panel
    // still give 1.
    hints().afterBridgeLaserMazeProgress = rightPanel().completed + leftPanel().completed;
    if (hints().afterBridgeLaserMazeProgress == 2) markSolved(puzzleKey);
}

// Sensor 10 of the right panel is stored as "ShouldSensorActivate10". Changing the order or the
// number of columns would give saved states to other sensors.
std::string SensorPanel::keyOf(std::size_t sensor) const {
    return std::string(layout->sensorKey) + std::to_string(sensor);
}

void SensorPanel::save() const {
    for (std::size_t sensor = 0; sensor < layout->pattern.size(); ++sensor) {
        store().setBool(keyOf(sensor), shoudSensoractivate[sensor]);
    }
}

void SensorPanel::restore() {
    completed = savedBefore(puzzleKey, layout->saved);
    for (std::size_t sensor = 0; sensor < layout->pattern.size(); ++sensor) {
        light(sensor, store().getBool(keyOf(sensor)));
    }
}

REGISTER(SensorPanel) {
    type.variant("LaserActivationMaze", [](SensorPanel& panel) { panel.layout = &rightLayout; });
    type.variant("LaserActivationMazeLeft", [](SensorPanel& panel) { panel.layout = &leftLayout; });
}

}  // namespace quendral
