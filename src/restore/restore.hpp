// The start of a scene: one pass, in fixed phases, that brings the fresh scene into the saved state.
//
// Each zone and aid enters its steps from its own file:
//
//     const RestoreEntry doors(RestorePhase::Doors, "Base", [] { if (stored("Door1Opened")) ...; });
//     const RestoreEntry laser(RestorePhase::StartValues, "Base", [] { startValue("AfterBridgeLaserPosition", ...); });
//     const CheckpointEntry nursery("NurserySave", [] { PlayAtEnd(animator("dungeonElevatorAnim"), ...); });
//
// A step may rely on every earlier phase. Within a phase, lower `order` runs first, and steps of equal order run as
// `Written` orders them: by file, then by line.
#pragma once

#include <string>

#include "controller/save_manager.hpp"
#include "platform/scene/written.hpp"

namespace quendral {

/// In the order in which they run. Those not marked run only in the game scenes.
enum class RestorePhase {
    StartValues,    ///< In every scene.
    CurrentPuzzle,  ///< Not in "EndScene".
    Checkpoint,
    Routing,  ///< In every scene.
    Slots,    ///< In every scene.
    Hints,    ///< Not in "EndScene".
    HeldItems,
    PlacedItems,
    BaseWorld,
    PillarsAndDungeon,
    CrystalsAndTools,
    Doors,
    PortalColours,
    SaveLight,
    UsedCards,
    SavePlaces,
    Notes,  ///< In every scene.
    Beams,
};

class RestoreEntry {
public:
    /// Without scenes it runs wherever its phase does.
    RestoreEntry(RestorePhase phase, Names scenes, Action restore, int order = 0,
                 std::source_location where = std::source_location::current());
};

/// What standing at a checkpoint means for a zone's own doors, lifts, lights and puzzles. It runs after
/// checkpoints.cpp has set the rig, the diamond holder, the markers and the world's sections. Several run as `Written`
/// orders them.
class CheckpointEntry {
public:
    CheckpointEntry(Names checkpoints, Action restore, std::source_location where = std::source_location::current());
};

bool stored(std::string_view boolKey);

// These write a key only while it is absent.
void startValue(std::string_view key, bool value);
void startValue(std::string_view key, int value);
void startValue(std::string_view key, std::string_view value);
void startValue(std::string_view key, const Vec3& value);
inline void startValue(std::string_view key, const char* value) { startValue(key, std::string_view{value}); }

void restoreScene();

}  // namespace quendral
