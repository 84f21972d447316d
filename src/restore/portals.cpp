// What is kept of the portals: the mixer's colours and doors, the freed diamond's machines and the lab's door.
#include "platform/storage/store.hpp"
#include "puzzles/portals/colour_mixer.hpp"
#include "puzzles/portals/lab_exit.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

using Mixer = PortalsEndPartMaze;

struct StoredColour {
    std::string_view key;
    std::string Mixer::*colour;
    Ref<Animator> Mixer::*portal;
};

constexpr StoredColour storedColours[] = {
    {"SidePortalColor", &Mixer::sidePortalColor, &Mixer::sidePortal},
    {"l2Color", &Mixer::l2Color, &Mixer::l2Mixer},
    {"lColor", &Mixer::lColor, &Mixer::lMixer},
    {"rColor", &Mixer::rColor, &Mixer::rMixer},
    {"r2Color", &Mixer::r2Color, &Mixer::r2Mixer},
    {"mixerPortalColor", &Mixer::mixedPortalColor, &Mixer::mixedPortal},
};

struct StoredDoor {
    std::string_view key;
    Ref<Animator> Mixer::*door;
};

constexpr StoredDoor storedDoors[] = {{"sidePortalOpened", &Mixer::sidePortalDoorAnim},
                                      {"purplePortalOpened", &Mixer::purplePortalDoorAnim}};

const SaveEntry saveColours(SaveStep::Puzzles, "Portals", [] {
    const Mixer& mixer = colourMixer();
    for (const StoredColour& row : storedColours) store().setString(row.key, mixer.*row.colour);
    store().setString("arrowsDir", mixer.arrowsDir);
    for (const StoredDoor& row : storedDoors) store().setBool(row.key, (mixer.*row.door)->getBool("open"));
});

const RestoreEntry colours(RestorePhase::PortalColours, "Portals", [] {
    Mixer& mixer = colourMixer();
    for (const StoredColour& row : storedColours) {
        const std::string colour = store().getString(row.key);
        if (!isPortalColour(colour)) continue;
        mixer.*row.colour = colour;
        mixer.show(*(mixer.*row.portal), colour);
    }
    mixer.arrowsDir = store().getString("arrowsDir") == "apart" ? "apart" : "in";
    mixer.showArrows();
    for (const StoredDoor& row : storedDoors) {
        Animator& door = *(mixer.*row.door);
        door.setBool("open", stored(row.key));
        PlayAtEnd(door, stored(row.key) ? "PortalDoorOpen" : "PortalDoorClose");
    }
});

void resumeBesideLava(std::string_view lava) {
    hide("portalsStartScreenBloom");
    sound("blueStartPortal1AS").playOnStart = false;
    sound("blueStartPortal1AS").stop();
    sound(lava).volume = 1;
    sound(lava).play();
}

const CheckpointEntry threePortals("ThreePortalsSave", [] {
    resumeBesideLava("portalsLava4AS");
    show({"threePortalsSaveGreenBloom", "threePortalsBloom"});
    hide("threePortalsSaveRedBloom");
    animator("lastFloorLongYellowPortalAnim").setBool("enable", false);
    animator("lastFloorYellowPortalLavaBloom").setBool("enable", true);
});

const CheckpointEntry endPart("PortalsEndPartSave", [] {
    resumeBesideLava("portalsLava6AS");
    show({"portalsArrowsBloom", "portalsEndPart2LavaBloom"});
    hide("portalsEndPart1LavaBloom");
    animator("portalsEndPartPurplePortalBloomAnim").setBool("enable", false);
});

const RestoreEntry labDoor(RestorePhase::BaseWorld, "Base", [] {
    if (stored("QuendralLabDoorOpened")) instance<ButtonPress>().showAsOpened();
});

}  // namespace
}  // namespace quendral
