/*
 * Describes the save machines in one constant table and keeps what changes about them, such as
 * whether each is open, in an extension of the rig. A row finds its own flag by its position in
 * the table, so rows are passed by reference. When the area is created, the machines of the
 * running scene are opened.
 */
#include "controller/save_places.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "controller/rotate_cam.hpp"
#include "dispatcher/area.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/portals/colour_mixer.hpp"

namespace quendral {
namespace {

// Sizes both the table and the flags. With too many rows the table does not compile; with too few,
// the rest would be blank places.
constexpr std::size_t placeCount = 13;

class SaveMachines : public Extension {
public:
    // What the scene's machines show while they are shut.
    FIELD(std::vector<Ref<Object>>, saveClosers);
    FIELD(std::vector<Ref<Renderer>>, saveRenderers);
    FIELD(std::vector<Ref<Animator>>, saveAnims);
    FIELD(bool, saveButtonPressed);

    // Index for index with the table: 0 is "crossroad", 7 is "nursery".
    std::array<bool, placeCount> activated{};

    // Gives each flag a name from its stem, as "labStartSaveActivated" for index 1.
    SaveMachines() {
        for (std::size_t index = 0; index < placeCount; ++index) {
            declare(savePlaces()[index].id("SaveActivated"), activated[index]);
        }
    }

    // Overwrites every flag, so machines of other scenes end up as not activated.
    void openAll() {
        for (const auto& closer : saveClosers) closer->setActive(false);
        for (const auto& renderer : saveRenderers) renderer->setMaterial(named<Material>("openSaveMaterial"));
        for (const auto& blinking : saveAnims) blinking->setEnabled(false);
        for (const SavePlace& place : savePlaces()) place.activated() = place.scene == scene().name();
    }
};

const AreaEntry machines([] { return Area{.onCreate = [] { room<SaveMachines>().openAll(); }}; });

}  // namespace

// Built on first call, so static entries in other files can use it while the program starts. Row
// order matters: `placeHere` takes the first match and `activated` goes by index. A row with an
// empty `around` must name its zone.
std::span<const SavePlace> savePlaces() {
    // clang-format off
    static const std::array<SavePlace, placeCount> places = {{
        {"crossroad", "Base", "T_ToTheCrossroadCenter", "TAS_CrossroadSave", "CrossroadSave",
         {"T_ToTheCrossroad", "T_ToThe1Door"}},
        {"labStart", "Base", "T_LabStartSave", "SaveLabStart", "LabStartSave",
         {"T_PortalsExitElevator3", "T_QuendralLabDoor"}},
        {"afterBridge", "Base", "T_ToAfterBridgeSave", "SaveAfterBridge", "AfterBridgeSave", {}, "AfterBridge"},
        {"mountainCave", "Base", "T_MountainCaveSave", "SaveMountainCave", "MountainCaveSave", {}, "MountainCave"},
        {"dungeonDescent", "Base", "T_DungeonDescentSave", "SaveDungeonDescent", "DungeonDescentSave",
         "T_DungeonEnterFork"},
        {"storyTunnel", "Base", "T_StoryTunnelSave", "SaveStoryTunnel", "StoryTunnelCaveSave",
         {"T_StoryTunnelSkeleton", "T_StoryTunnel4Door", "T_StoryTunnel3Door", "T_StoryTunnel2Door"}},
        {"endGame", "Base", "T_EndRoomSave", "SaveGameEnd", "EndGameSave", "T_EndRoom"},
        {"nursery", "FirstDungeon", "T_NurserySave", "SaveNursery", "NurserySave", "T_NurseryBigFork"},
        {"controlRoom", "FirstDungeon", "T_ControlRoomSave", "SaveControlRoom", "ControlRoomSave",
         "T_ControlRoomMazePart"},
        {"threePortals", "Portals", "T_ThreePortalsSave", "SaveThreePortals", "ThreePortalsSave",
         {"T_OutOfLastFloorYellowPortal", "T_OutOfLastFloorYellowPortal2"}},
        {"portalsEndPart", "Portals", "T_PortalsEndPartSave", "SavePortalsEndPart", "PortalsEndPartSave",
         {"T_ToPortalsEndPart2", "T_OutOfPortalsEndPartPurplePortal3"}, "", "EnviromentCamAnimator"},
        {"natureZone", "NatureZone", "T_NatureZoneSave", "SaveNatureZone", "NatureZoneSave", {}, "NatureZone",
         "EnviromentCamAnimator"},
        {"winterZone", "WinterZone", "T_WinterZoneSave", "SaveWinterZone", "WinterZoneSave", {}, "WinterZone",
         "EnviromentCamAnimator"},
    }};
    // clang-format on
    return places;
}

// The stem must be in the table, since the search result is dereferenced directly.
const SavePlace& savePlace(std::string_view stem) { return *std::ranges::find(savePlaces(), stem, &SavePlace::stem); }

// Only the first letter changes: "labStart" gives "LabStart", from which `light` makes
// "LabStartSaveLight". The stem must not be empty.
std::string SavePlace::title() const {
    std::string word(stem);
    word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

// The index is this row's distance from the table's start, which has meaning only for a row inside
// the table; a copied SavePlace would give a wrong index.
bool& SavePlace::activated() const { return room<SaveMachines>().activated[this - savePlaces().data()]; }

void SavePlace::showSaved(double normalizedTime) const {
    // Here the colour goes through the mixer's trigger, so `normalizedTime` has no effect;
    // `r3SaveColor` is set with it to keep the recorded colour in step.
    if (stem == "portalsEndPart") {
        colourMixer().r3SaveMixer->setTrigger("green");
        colourMixer().r3SaveColor = "green";
    } else if (stem == "dungeonDescent") {
        // This machine has two animators in place of one, and its text plays on layer 1.
        animator(id("LightScreen")).play("DungeonDescentSaveScreenActivation", 0, normalizedTime);
        animator(id("TextScreen")).play("DungeonDescentSaveActivation", 1, normalizedTime);
    } else {
        animator(id("SaveLightsScreens")).play("SaveScreenToGreen", 1, normalizedTime);
    }
}

void offerCrossroadSave() {
    // Cleared even if the machine is shut, so that a later arrival can show the button once it is
    // activated.
    room<SaveMachines>().saveButtonPressed = false;
    if (savePlace("crossroad").activated()) show("TAS_CrossroadSave");
}

// Attaches the state to the rig, where `room<SaveMachines>()` looks for it.
EXTEND(RotateCam) { type.extension<SaveMachines>(); }

}  // namespace quendral
