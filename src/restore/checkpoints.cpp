/*
 * Resumes a game at its checkpoint from a table with one row for each place. standAtCheckpoint
 * looks up the row and stops if it belongs to another scene. Otherwise it places the rig, the
 * diamond holder and the markers, asks for the world's sections and runs the steps entered through
 * CheckpointEntry. sceneOfCheckpoint reads the same table to say which scene to load, so a new
 * checkpoint needs its row here first.
 */
#include "restore/checkpoints.hpp"

#include <algorithm>
#include <optional>

#include "aids/hints/hint_manager.hpp"
#include "controller/diamond_holder.hpp"
#include "controller/rotate_cam.hpp"
#include "controller/save_places.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// Fields left out do nothing, except that a row needs either a place or a pose: placeRig takes the
// pose whenever place is empty. A row with setsYaw needs a pose in any case.
struct Checkpoint {
    std::string_view name;
    std::string_view scene;
    std::string_view viewpoint;  ///< None leaves the player where the scene begins.
    std::string_view zone;
    std::string_view pose;  ///< The object whose pose the rig takes; the world alone says where a checkpoint is.
    Action place;           ///< For those that are no plain arrival at such a pose.
    // Optional because 0 is a preset of its own: NurserySave asks for it, while LabStartSave
    // leaves the rig's as it is.
    std::optional<int> preset;
    bool setsYaw = false;  ///< Drags count on from the pose's yaw, taken below zero as the presets there count it.
    std::optional<HolderStand> holder;
    Names markersOff;
    Names sections;  ///< The rig's operations that bring sections of the world back on.
};

// The rig's flags after a plain arrival. Rows with a place of their own do not come through here,
// so their functions set the flags they need; standAtTeleporter even wants shouldRotate1 raised.
void arrive() {
    RotateCam& player = rig();
    player.shouldRotate1 = player.rotateAtoB = false;
    player.backShouldWork = player.changeByY = true;
}

// The view keeps its turn.
void standAtCrossroad() {
    RotateCam& player = rig();
    offerCrossroadSave();
    player.shouldRotate1 = false;
    player.backShouldWork = true;
    player.cam->setLocalPosition(thing("WayPoint_ToCrossroadCenter").position());
    RotateCam::ObjectsOffOrOn(thing("CommonTriggers"), "TT_StartDoorTriggers", false);
}

// At the top of the lift, looking straight ahead with the lift's pitch.
void standAtTeleporter() {
    RotateCam& player = rig();
    RotateCam::fromZone = false;
    player.changeByY = player.shouldRotate1 = true;
    player.rotateAtoB = player.rotateCam = false;
    const Object& top = thing("WayPoint_ToMountainTeleportElevatorUp");
    // Only the roll is kept: a top pitched by 10 gives 10, 0 and the camera's old z.
    player.cam->setLocalEuler({top.euler().x, 0, player.cam->localEuler().z});
    player.cam->setLocalPosition(top.position());
}

// Sets the hint manager's two keys and the saved one together, so that they agree. The text "null"
// is stored like any other key.
void setCurrentPuzzle(std::string_view key) {
    auto& hints = instance<HintManager>();
    hints.currentMaze = hints.currentMazeTrue = key;
    SaveManager::SaveString("currentMaze", key);
}

// There is no pose here: the player stays where the scene begins and only turns to -90.
void startPortals() {
    rig().faceYaw(-90);
    rig().quickSolutionCanBeUsed = false;
    setCurrentPuzzle("PortalsStartMaze");
}

// Built on the first call and not changed afterwards, so the pointers that findCheckpoint hands
// out stay good.
const std::vector<Checkpoint>& checkpoints() {
    using enum HolderStand;
    const Names cave = "CaveActivate";
    const Names caveAndEnd = {"CaveActivate", "EndActivate"};
    // clang-format off
    static const std::vector<Checkpoint> rows = {
        {.name = "CrossroadSave", .scene = "Base", .viewpoint = "T_ToTheCrossroadCenter", .zone = "Crossroad",
         .place = standAtCrossroad, .holder = Crossroad, .markersOff = "T_ToTheCrossroadCenter"},
        {.name = "AfterBridgeSave", .scene = "Base", .viewpoint = "T_ToAfterBridgeSave", .zone = "AfterBridge",
         .pose = "WayPoint_ToAfterBridgeSave", .setsYaw = true, .holder = AfterBridge,
         .markersOff = {"T_LaserRight", "T_ToTheAfterBridgeSave"}},
        {.name = "MountainCaveSave", .scene = "Base", .viewpoint = "T_MountainCaveSave", .zone = "MountainCave",
         .pose = "WayPoint_ToMountainCaveSave", .preset = 23, .setsYaw = true, .holder = MountainCave,
         .markersOff = {"T_CaveEnter", "T_MountainCaveStart", "T_CaveDoors", "T_MountainCaveSave"}, .sections = cave},
        {.name = "LabStartSave", .scene = "Base", .viewpoint = "T_LabStartSave", .zone = "Crossroad",
         .pose = "WayPoint_ToLabStartSave"},
        // From here the bridge is reached without the walk that takes the holder over it.
        {.name = "DungeonDescentSave", .scene = "Base", .viewpoint = "T_DungeonDescentSave", .zone = "Crossroad",
         .pose = "WayPoint_ToDungeonDescentSave", .preset = 0, .holder = AfterBridge,
         .markersOff = "T_DungeonEnterFork"},
        {.name = "Teleporter", .scene = "Base", .viewpoint = "T_MountainTeleportElevatorUp", .zone = "MountainCave",
         .place = standAtTeleporter, .preset = 0, .holder = MountainCave,
         .markersOff = {"T_CaveEnter", "T_CaveDoors", "T_MountainFirstElevator", "T_MountainSecondElevator",
                        "T_MountainTeleportElevator"},
         .sections = cave},
        {.name = "StoryTunnelCaveSave", .scene = "Base", .viewpoint = "T_StoryTunnelSave", .zone = "GameEndPart",
         .pose = "WayPoint_ToStoryTunnelSave", .preset = 0, .holder = End,
         .markersOff = {"T_MountainCaveStart", "T_StoryTunnelDoor", "T_StoryTunnel4Door", "T_StoryTunnel3Door",
                        "T_StoryTunnel2Door", "T_GameEndPartFork"},
         .sections = caveAndEnd},
        {.name = "EndGameSave", .scene = "Base", .viewpoint = "T_EndRoomSave", .zone = "GameEndPart",
         .pose = "WayPoint_ToEndRoomSave", .preset = 55, .setsYaw = true, .holder = End,
         .markersOff = {"T_EndRoomSave", "T_EndRoom", "T_LastPlatform", "T_GameEndPartFork"}, .sections = caveAndEnd},
        {.name = "DiamondMachine", .scene = "Base", .viewpoint = "T_DIAMONDMACHINE", .zone = "GameEndPart",
         .pose = "WayPoint_ToDIAMONDMACHINE", .preset = 0, .holder = End,
         .markersOff = {"T_EndRoom", "T_LastPlatform", "T_GameEndPartFork"}, .sections = caveAndEnd},

        {.name = "NurserySave", .scene = "FirstDungeon", .viewpoint = "T_NurserySave", .zone = "Dungeon",
         .pose = "WayPoint_ToNurserySave", .preset = 0, .holder = Nursery,
         .markersOff = {"T_NurseryDoor", "T_NurserySave"}},
        {.name = "ControlRoomSave", .scene = "FirstDungeon", .viewpoint = "T_ControlRoomSave", .zone = "Dungeon",
         .pose = "WayPoint_ToControlRoomSave", .preset = 0, .setsYaw = true, .holder = ControlRoom,
         .markersOff = "T_ControlRoomScanner"},

        {.name = "PortalsStart", .scene = "Portals", .place = startPortals},
        {.name = "PortalsExitElevator", .scene = "Portals", .place = [] { setCurrentPuzzle("null"); }},
        {.name = "ThreePortalsSave", .scene = "Portals", .viewpoint = "T_ThreePortalsSave", .zone = "Dungeon",
         .pose = "WayPoint_ToThreePortalsSave", .preset = 0, .setsYaw = true,
         .markersOff = {"T_PortalsStart", "T_InBlueStartPortal"}},
        {.name = "PortalsEndPartSave", .scene = "Portals", .viewpoint = "T_PortalsEndPartSave", .zone = "Dungeon",
         .pose = "WayPoint_ToPortalsEndPartSave", .preset = 0, .markersOff = "T_PortalsEndPartPurplePortal"},

        {.name = "NatureZoneSave", .scene = "NatureZone", .viewpoint = "T_NatureZoneSave", .zone = "NatureZone",
         .pose = "WayPoint_ToNatureZoneSave", .markersOff = "T_NatureZoneSave"},
        {.name = "WinterZoneSave", .scene = "WinterZone", .viewpoint = "T_WinterZoneSave", .zone = "WinterZone",
         .pose = "WayPoint_ToWinterZoneSave", .markersOff = "T_WinterZoneSave"},
    };
    // clang-format on
    return rows;
}

// Null for a name without a row, among them Explosion and Nothing, which sceneOfCheckpoint answers
// itself.
const Checkpoint* findCheckpoint(std::string_view name) {
    const auto row = std::ranges::find(checkpoints(), name, &Checkpoint::name);
    return row == checkpoints().end() ? nullptr : &*row;
}

// A checkpoint can have several steps and a step several checkpoints: EndGameSave gets
// pastTheCave, acrossTheLava and atSaveMachine, and pastTheCave serves two more.
struct ZoneStep {
    Names checkpoints;
    Action restore;
};

// A local static, because CheckpointEntry objects in several files enter their steps during static
// initialisation, in no fixed order between files; the first to call creates the table.
WrittenTable<ZoneStep>& zoneSteps() {
    static WrittenTable<ZoneStep> all;
    return all;
}

void placeRig(const Checkpoint& row) {
    RotateCam& player = rig();
    if (!row.viewpoint.empty()) {
        player.lastCollider = row.viewpoint;
        player.raycastCheckOptimization = row.zone;
    }
    if (row.place) {
        row.place();
    } else {
        arrive();
        player.cam->takePose(thing(row.pose));
    }
    if (row.preset) player.setPreset(*row.preset);
    // Takes off a full turn without changing the heading: a pose at 90 gives -270, one at 350
    // gives -10.
    if (row.setsYaw) player.oldRotation.y = thing(row.pose).euler().y - 360;
}

// Names no scene, since standAtCheckpoint compares the row's scene itself. The checkpoint is read
// when the entry runs, not when it is registered.
const RestoreEntry atCheckpoint(RestorePhase::Checkpoint, {}, [] { standAtCheckpoint(checkpoint()); });

const CheckpointEntry insideTheLab("LabStartSave", [] { show("T_QuendralLabDoor"); });

const CheckpointEntry pastTheCave({"StoryTunnelCaveSave", "EndGameSave", "DiamondMachine"}, [] {
    hide({"T_MountainCaveFourthPart", "T_MountainCaveThirdPart", "T_MountainCaveSecondPart", "T_MountainCaveFork",
          "T_CaveEnter", "T_CaveDoors"});
});

}  // namespace

void standAtCheckpoint(std::string_view name) {
    const Checkpoint* row = findCheckpoint(name);
    // Comes before anything is touched, so an unknown name or a place in another scene, such as
    // NurserySave while Base runs, leaves the player where the scene begins.
    if (!row || row->scene != rig().sceneName) return;
    placeRig(*row);
    if (row->holder) moveDiamondSaver(*row->holder);
    hide(row->markersOff);
    // The sections switch themselves off at 0.2 s.
    for (const auto operation : row->sections) rig().invoke(operation, 0.22);
    // The steps run at once, before the sections asked for above come on. They follow the hiding
    // of the markers, so a step can show one again.
    for (const ZoneStep& step : zoneSteps()) {
        if (step.checkpoints.has(row->name)) step.restore();
    }
}

CheckpointEntry::CheckpointEntry(Names checkpoints, Action restore, std::source_location where) {
    zoneSteps().enter({std::move(checkpoints), std::move(restore)}, where);
}

// NurserySave gives FirstDungeon, and a name without a row gives Base. PortalsExitElevator gives
// Base too although its row says Portals, so after such a resume standAtCheckpoint finds the
// scenes unequal and leaves the player alone.
std::string_view sceneOfCheckpoint(std::string_view checkpoint) {
    if (checkpoint == "Explosion") return "EndScene";
    if (checkpoint == "Nothing") return "New Game";
    const Checkpoint* row = findCheckpoint(checkpoint);
    // The way out of the portals has already been taken.
    return row && checkpoint != "PortalsExitElevator" ? row->scene : "Base";
}

}  // namespace quendral
