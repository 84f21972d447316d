#include "readable.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace quendral {

namespace {

constexpr std::string_view readablePaths[]{
    // Where the player stands, and in what language the game speaks.
    "RotateCam.lastCollider",
    "RotateCam.language",
    "RotateCam.independentRotation",
    // The overlays, notes, album, gallery and camera that cover the view, and what they show.
    "RotateCam.screenIsFree",
    "RotateCam.screenBlock",
    "RotateCam.inPictureMode",
    "RotateCam.rate",
    "NotesManager.inNoteMode",
    "NotesManager.noteShow",
    "NotesManager.currentNote",
    "NotesCollection.off",
    "HintManager.hintyDisassembled",
    "HintManager.hintyActivated",
    "ScreenshotPreview.files",
    "GalleryViewMode.currentPanel",
    "GalleryPanel#.currentPage",
    "GalleryPanel#.Page#.shownFile",
    "MemoryCounter.text",
    "CameraButton.advCamUsed",
    "PhotoCameraButton.active",
    // Animations and machines that are still moving, and where a moving part has come to.
    "saveIconAnim.Animator.state",
    "hintyScreensAnim.Animator.time",
    "ScannerMachineMaze.playing",
    "ScannerMachineMaze.changeColor",
    "LightsMaze.answering",
    "LightsMaze.playing",
    "LightsMaze.finished",
    "IceMaze.processing",
    "PortalsEndPartMaze.processing",
    "FirstMinigame.playing",
    "SecondMinigame.playing",
    "ThirdMinigame.playing",
    "LaserRay.shouldActivateSensor",
    // The beam's spot shows only in the assistance camera's inset, whose frame `seen` takes for a panel.
    "laserRayFreeScript.LaserRayFree.LaserEnd.position",
    // Doors and ways that have opened.
    "StoryTunnelDoor.opened",
    "storyTunnel#DoorScript.opened",
    "endRoomLabDoorScript.opened",
    "RotateCam.finalDoorOpened",
    "RotateCam.quendralLabDoorOpened",
    "TeleportScreen.natureZoneUnlocked",
    "TeleportScreen.winterZoneUnlocked",
    // Timers that are running.
    "ButtonTimerMech#.startTimer",
    // The back control.
    "backON.active",
    // What the inventory bar shows: the item in each slot, the slot that is picked and the one that fills next.
    "SaveManager.CellItem#",
    "Inventory#Button.itemPicked#",
    "RotateCam.selectedCell",
    "RotateCam.whichCell",
    // A puzzle that the screen shows solved, once it is.
    "HintManager.afterBridgeLasersMazeCompleted",
    "HintManager.winterZoneTiming#MazeCompleted",
    "secondHouseMaze.completed",
    "IceMaze.completed",
    "RotateCam.natureZoneCompleted",
    "SaveManager.firstMinigameCompleted",
    "SaveManager.secondMinigameCompleted",
    "SaveManager.thirdMinigameCompleted",
    "ExplosionActivation.blocked",
    "TheDiamondMachine.sideGeneratorsProgress",
};

/// Words that are read only while they are drawn: the path, and the thing on the screen that shows them.
constexpr std::pair<std::string_view, std::string_view> shownPaths[]{
    {"hintText.text", "hintText"},
};

/// Read only while the drone is open over the view or out solving: which puzzle it offers to solve, as its screens
/// show. With the drone shut it would tell whether the puzzle at hand is still unsolved.
constexpr std::string_view droneOpenPaths[]{"HintManager.currentMaze"};

/// What a save holds that the player saw made: the lit machine, the place the game goes on from, the notes read
/// (the album counts them) and the end.
constexpr std::string_view storedKeys[]{"SaveLight", "PlayerPositionSave", "ResearcherProgress", "GameCompleted"};

bool isDigit(char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; }

bool matches(std::string_view pattern, std::string_view path) {
    std::size_t at = 0;
    for (const char letter : pattern) {
        if (letter == '#') {
            while (at < path.size() && isDigit(path[at])) ++at;
        } else if (at == path.size() || path[at++] != letter) {
            return false;
        }
    }
    return at == path.size();
}

}  // namespace

bool readableAsPlayer(std::string_view path) {
    return std::ranges::any_of(readablePaths, [path](std::string_view pattern) { return matches(pattern, path); });
}

std::optional<std::string_view> readableWhileShown(std::string_view path) {
    const auto shown = std::ranges::find(shownPaths, path, &std::pair<std::string_view, std::string_view>::first);
    if (shown == std::end(shownPaths)) return std::nullopt;
    return shown->second;
}

bool readableWhileDroneIsOpen(std::string_view path) {
    return std::ranges::find(droneOpenPaths, path) != std::end(droneOpenPaths);
}

bool storedAsPlayer(std::string_view key) { return std::ranges::find(storedKeys, key) != std::end(storedKeys); }

}  // namespace quendral
