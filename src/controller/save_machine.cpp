// Saving: the button starts the machine's scan, and the scan's end saves if the player still stands there.
#include <algorithm>

#include "controller/path_events.hpp"
#include "controller/save_manager.hpp"
#include "controller/save_places.hpp"
#include "dispatcher/buttons.hpp"
#include "platform/scene/classes.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/animation_manager.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

/// The machines whose state is stored. The others are simply open.
const Names rememberedPlaces = {"crossroad", "afterBridge", "mountainCave", "storyTunnel", "endGame", "threePortals"};

bool inThisScene(const SavePlace& place) { return place.scene == rig().sceneName; }

bool standsAt(const SavePlace& place) { return rig().lastCollider == place.viewpoint; }

// A place that lists viewpoints in `around` counts as near only at those or at its own; one with
// an empty list counts throughout its zone. So "T_ToThe1Door" is near the crossroad, while
// anywhere in "AfterBridge" is near that machine.
bool isNear(const SavePlace& place) {
    return inThisScene(place) &&
           (place.around.empty() ? rig().inZone(place.zone) : standsAt(place) || rig().at(place.around));
}

// The first match in table order wins, and null means that no machine is near, so callers test the
// result.
const SavePlace* placeHere() {
    const auto place = std::ranges::find_if(savePlaces(), isNear);
    return place == savePlaces().end() ? nullptr : &*place;
}

Animator& scanner(const SavePlace& place) { return animator(place.id("ScanSaveAnim")); }

void saveAt(const SavePlace& place) {
    // Clears the error that an earlier scan left if it ended with the player elsewhere.
    scanner(place).setBool("error", false);
    SaveManager::SaveString("SaveLight", place.light());
    setCheckpoint(place.checkpoint);
    if (place.stem == "threePortals") {
        show("threePortalsSaveGreenBloom");
        hide("threePortalsSaveRedBloom");
    }
    // 0 plays the change to green from its start; `lastLight` passes 1 to show it finished.
    place.showSaved(0);
    animator(place.id(place.impact)).play("CrossroadSaveCamImpact", 0);
    animator("Flash").play("Flash(No Events)", 0);
    if (place.stem == "crossroad") {
        animator("crossroadSaveCameraScreen").play("SaveCamScreenImpact");
        // Cleared before SaveAll, whose Cards step then stores the crossroad's flag as false.
        place.activated() = false;
    }
    SaveManager::SaveAll(true);
}

/// In "Base" the event goes to the machine nearby, and to the lab's unless one above ground takes it.
bool hearsOfScan(const SavePlace& place) {
    // Outside "Base" every machine of the scene hears, and `standsAt` then separates the one that
    // saves from those that show an error.
    if (place.scene != "Base") return inThisScene(place);
    const SavePlace* here = placeHere();
    // Comparing addresses identifies the machine because both pointers lead into the one static
    // table.
    if (&place == here) return true;
    // With the player near the mountain cave's machine, that one and the lab's both hear; near
    // "afterBridge" the lab's does not. With no machine near, only the lab's hears.
    const bool aboveGround = here && Names{"crossroad", "afterBridge"}.has(here->stem);
    return inThisScene(place) && place.stem == "labStart" && !aboveGround;
}

void CrossroadCenterSave() {
    for (const SavePlace& place : savePlaces()) {
        if (!hearsOfScan(place)) continue;
        if (standsAt(place)) {
            saveAt(place);
        } else {
            scanner(place).setBool("error", true);
        }
    }
}

void PlayCloserOpenAnim() {
    if (const SavePlace* place = placeHere()) place->closer().play("CloserOpen");
}

void CloserOpen() {
    const SavePlace* place = placeHere();
    // The event counts only while the closer's state runs forward: at a speed of 0 or -1 the flag
    // keeps its value.
    if (!place || place->closer().state().speed <= 0) return;
    place->activated() = true;
    if (place->stem == "crossroad" && standsAt(*place)) show(place->button);
}

void showCrossroadButton() {
    if (savePlace("crossroad").activated()) show("TAS_CrossroadSave");
}

// The actions keep a reference to the place, so it must be a row of the static table and not a
// copy.
TapRule buttonRule(const SavePlace& place) {
    if (place.stem == "crossroad") {
        return {.tap = place.button, .needsItemActions = false, .action = [&place] {
                    animator("crossroadSaveButton").play("CrossroadSaveButton", 0, 0);
                    scanner(place).play("SaveScannerActivation");
                }};
    }
    // The scan starts only if `press` accepts the tap, whereas the crossroad's button replays its
    // animation and restarts the scan at each tap.
    return {.tap = place.button, .at = place.viewpoint, .action = [&place] {
                if (press(animator(place.id("SaveButton")))) scanner(place).play("SaveScannerActivation");
            }};
}

const AreaEntry buttons([] {
    Area area;
    for (const SavePlace& place : savePlaces()) area.taps.push_back(buttonRule(place));
    return area;
});

// Runs in every scene. A false is stored too, except for "endGame": its key is only ever written
// as true, so saving while that machine is shut leaves it alone.
const SaveEntry machineFlags(SaveStep::Cards, {}, [] {
    for (const auto stem : rememberedPlaces) {
        const SavePlace& place = savePlace(stem);
        if (place.activated() || stem != "endGame") SaveManager::SaveBool(place.id("SaveActivated"), place.activated());
    }
});

// Matches the stored text against each machine of this scene: "LabStartSaveLight" turns the
// screens of "labStart" green.
const RestoreEntry lastLight(RestorePhase::SaveLight, {}, [] {
    const std::string light = store().getString("SaveLight");
    for (const SavePlace& place : savePlaces()) {
        if (inThisScene(place) && place.light() == light) place.showSaved(1);
    }
});

const RestoreEntry openMachines(RestorePhase::SavePlaces, {}, [] {
    for (const auto stem : rememberedPlaces) {
        const SavePlace& place = savePlace(stem);
        if (!inThisScene(place) || !stored(place.id("SaveActivated"))) continue;
        // Set here directly, so that the flag does not depend on the closer's animation reaching
        // its `CloserOpen` event.
        place.activated() = true;
        PlayAtEnd(place.closer(), "CloserOpen");
    }
});

}  // namespace

EXTEND(AnimationManager) {
    type.operation("CrossroadCenterSave", CrossroadCenterSave);
    type.operation("PlayCloserOpenAnim", PlayCloserOpenAnim);
    type.operation("CloserOpen", CloserOpen);
    type.operation("ToTheCrossroadCenter", showCrossroadButton);
    type.operation("TAS_CrossroadSaveSetActiveTrue", [] {
        if (standsAt(savePlace("crossroad")) && savePlace("crossroad").activated()) offerCrossroadSave();
    });
}

EXTEND(PathEvents) {
    type.operation("ToCrossroadCenter", [] {
        // The field is declared by the `SaveMachines` extension and found by its name, so the two
        // spellings must agree. While it is true, arriving does not show the button;
        // `offerCrossroadSave` clears it.
        if (!rig().field<bool>("saveButtonPressed")) showCrossroadButton();
    });
}

}  // namespace quendral
