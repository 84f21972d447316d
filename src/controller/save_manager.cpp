/*
 * Turns the progress kept in memory into stored keys. Static SaveEntry objects put their savers
 * into one table, and SaveAll runs that table step by step, with the flags, the bridge's state and
 * the pillars written between the steps. The small Save functions and setCheckpoint bypass this
 * and write to the store at once. The component also starts the restoring of the scene on its
 * first frame.
 */
#include "controller/save_manager.hpp"

#include "aids/hints/puzzle_table.hpp"
#include "aids/services/application.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/stored_flags.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/music/music_box.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

constexpr int highestPillarStep = 4;

struct Saver {
    SaveStep step;
    Names scenes;
    Action save;
};

// A local static is built on first use, so the table exists whichever source file's SaveEntry is
// constructed first.
WrittenTable<Saver>& savers() {
    static WrittenTable<Saver> all;
    return all;
}

// Goes through the whole table for each step; a saver without scenes matches any scene.
void run(SaveStep step) {
    for (const Saver& saver : savers()) {
        if (saver.step == step && saver.scenes.anyOr(rig().sceneName)) saver.save();
    }
}

// Only true is written, so a false field never erases earlier progress. With `wrongRockDoorOpened`
// set but `saveStartOrCrossroadObjects` false, nothing is stored for that door. A row without a
// gate needs only its flag.
void saveFlags(SaveManager& pending) {
    for (const StoredFlag& row : storedFlags()) {
        if (pending.*row.flag && (!row.gate || pending.*row.gate)) store().setBool(row.key, true);
    }
    for (const Puzzle& row : allPuzzles()) {
        for (std::size_t which = 0; which < row.saved.size(); ++which) {
            const Saved& saved = row.saved[which];
            if (savedFlag(row.key, which) && (!saved.gate || pending.*saved.gate)) store().setBool(saved.key, true);
        }
    }
    // Comes after the loop, so this save has already stored the arrow's true; later saves pass it
    // over until the field is set again.
    if (pending.saveDungeonObjects) pending.nurseryArrowUsed = false;
}

// Position and rotation are judged separately: an exact zero leaves the stored value as it was.
void saveIfMoved(std::string_view key, const Vec3& pose) {
    if (pose != Vec3{}) store().setVector(key, pose);
}

// The dungeon sets this gate too, for its lights; the laser stands only in "Base".
void saveAfterBridge(const SaveManager& pending) {
    // The maze's lights start as true and only their going out is written, while the elevator's
    // are written either way.
    if (!pending.musicMazeElectroBallLightsActivated) store().setBool("MusicMazeElectroBallLightsActivated", false);
    store().setBool("ElevatorElectroBallLightsActivated", pending.elevatorElectroBallLightsActivated);
    if (rig().sceneName == "Base") {
        saveIfMoved("AfterBridgeLaserRotation", pending.afterBridgeLaserRotation);
        saveIfMoved("AfterBridgeLaserPosition", pending.afterBridgeLaserPosition);
    }
    run(SaveStep::AfterBridge);
}

void savePillars(const SaveManager& pending) {
    // Saving also has an effect in the scene: the ladder appears when the second pillar is at step
    // 0.
    if (pending.pillar2Pos == 0) show("T_NatureZoneLadder");
    for (const StoredPillar& pillar : storedPillars()) {
        const int step = pending.*pillar.step;
        // A step such as -1 or 5 is skipped and the key keeps its last value.
        if (step >= 0 && step <= highestPillarStep) SaveManager::SaveInt(pillar.key, step);
    }
}

}  // namespace

SaveEntry::SaveEntry(SaveStep step, Names scenes, Action save, std::source_location where) {
    savers().enter({step, std::move(scenes), std::move(save)}, where);
}

// `iconAnim` affects only the icon; what is stored is the same.
void SaveManager::SaveAll(bool iconAnim) {
    SaveManager& pending = progress();
    if (iconAnim) animator("saveIconAnim").play("SaveAnim", 0, 0);
    run(SaveStep::Puzzles);
    run(SaveStep::Items);
    saveFlags(pending);
    if (pending.saveAfterBridgeOrInCaveObjects) saveAfterBridge(pending);
    if (pending.saveNatureZoneObjects) savePillars(pending);
    run(SaveStep::Cards);
    run(SaveStep::Hints);
}

void SaveManager::SaveBool(std::string_view boolKey, bool falseOrTrue) { store().setBool(boolKey, falseOrTrue); }

void SaveManager::SaveString(std::string_view stringKey, std::string_view text) { store().setString(stringKey, text); }

void SaveManager::SaveInt(std::string_view intKey, int value) { store().setInt(intKey, value); }

void SaveManager::SaveVector3(std::string_view vectorKey, const Vec3& vectorToSave) {
    store().setVector(vectorKey, vectorToSave);
}

void SaveManager::onFirstFrame() { restoreScene(); }

std::string checkpoint() { return store().getString("PlayerPositionSave"); }

// Stored at once, so a new checkpoint does not wait for SaveAll.
void setCheckpoint(std::string_view name) { store().setString("PlayerPositionSave", name); }

REGISTER(SaveManager) {
    type.singleton();
    type.order(-20);
    type.operation("SaveAll", [](SaveManager&, bool iconAnim) { SaveManager::SaveAll(iconAnim); });
    type.operation("NewGame", NewGame);
    type.operation("RotateCamFalse", [] { rig().setEnabled(false); });
    type.operation("MusicBoxEnabled", [] { instance<MusicBox>().object().setActive(true); });
    type.operation("Last", [] { mixer().set("musicVolume", -3); });
}

}  // namespace quendral
