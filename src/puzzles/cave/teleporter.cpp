// The teleporter at the top of the three lifts. Each season zone's card unlocks that zone's half of its screen.
#include "aids/items/item_rows.hpp"
#include "dispatcher/area.hpp"
#include "platform/drawing/renderer.hpp"
#include "platform/scene/classes.hpp"
#include "puzzles/animation_manager.hpp"
#include "puzzles/lifts/elevator_move.hpp"
#include "puzzles/lifts/lifts.hpp"
#include "puzzles/music/portal_transition_sound.hpp"
#include "restore/checkpoints.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

// Keeps which zones are open, shows that on the screen, and starts the journey when an open zone
// is chosen. The flags here serve the running scene; the lasting ones are in progress() and are
// written by recordUnlock().
class TeleportScreen : public Component {
public:
    FIELD(Ref<Animator>, teleporter);
    FIELD(bool, natureZoneUnlocked);
    FIELD(bool, winterZoneUnlocked);
    FIELD(Ref<Renderer>, theScreen);
    FIELD(Ref<Material>, natureZoneUnlockedMat);
    FIELD(Ref<Material>, winterZoneUnlockedMat);
    FIELD(Ref<Material>, bothUnlockedMat);

    void unlock(bool nature) {
        (nature ? natureZoneUnlocked : winterZoneUnlocked) = true;
        // The flag is set before this, so the test below sees both zones and the order of the
        // cards does not matter: winter alone shows its own material, and nature after it shows
        // the one for both.
        const auto& own = nature ? natureZoneUnlockedMat : winterZoneUnlockedMat;
        theScreen->setMaterial(natureZoneUnlocked && winterZoneUnlocked ? *bothUnlockedMat : *own);
    }

    void choose(bool unlocked, std::string_view state) {
        // Asking for "Idle" keeps a second tap from starting another journey once the first has
        // left that state.
        if (unlocked && teleporter->isIn("Idle")) {
            teleporter->play(state, 0, 0);
            SaveManager::SaveAll(false);
            setCheckpoint("Teleporter");
        }
        // Outside the condition, so a locked zone answers the touch with the sound too.
        rig().PlaySomeSound("screenTouchSound");
    }
};

TeleportScreen& screen() { return instance<TeleportScreen>(); }

/// Leaving for the other zone saves, even while this card is still on its way in, and a spent card never comes back.
void recordUnlock(const Item& card) {
    progress().saveMountainCaveObjects = true;
    (card.is("natureTeleportCard") ? progress().natureZoneUnlocked : progress().winterZoneUnlocked) = true;
}

// Serves both cards in spite of its name: "UsedTeleport" opens nature, and a card object of
// another name opens winter.
void NatureZoneUnlock(AnimationManager& card) { screen().unlock(card.name() == "UsedTeleport"); }

// Each card can be taken once the saved flag of its minigame is set, which Minigame::Completed()
// does. Both go into the same socket, where recordUnlock() tells them apart; a card that is not
// the nature one counts as winter, so a third kind would need its own case.
const ItemsEntry cards([] {
    return ItemRows{.finds = {{.item = "natureTeleportCard",
                               .at = "T_MountainCaveFirstMinigame",
                               .speed = 35,
                               .when = [] { return savedFlag("FirstMinigameMaze"); }},
                              {.item = "winterTeleportCard",
                               .at = "T_MountainCaveSecondMinigame",
                               .speed = 35,
                               .when = [] { return savedFlag("SecondMinigameMaze"); }}},
                    .sockets = {{.tap = "RP_TeleportCardToTeleporter",
                                 .place = "TeleportCard",
                                 .at = "T_MountainTeleportElevatorUp",
                                 .speed = 8,
                                 .needsItemActions = false,
                                 .used = recordUnlock}}};
});

// The state name goes with the zone: "Teleport" leads to nature and "WinterTeleport" to winter.
// The flag is read at the moment of the tap.
const AreaEntry buttons([] {
    return Area{.scenes = "Base",
                .zone = "MountainCave",
                .taps = {{.tap = "ToTheNatureZone",
                          .needsItemActions = false,
                          .action = [] { screen().choose(screen().natureZoneUnlocked, "Teleport"); }},
                         {.tap = "ToTheWinterZone",
                          .needsItemActions = false,
                          .action = [] { screen().choose(screen().winterZoneUnlocked, "WinterTeleport"); }}},
                // The last checkpoint may be a machine in the season zone that was just left.
                .onFirstFrame = [] {
                    if (RotateCam::fromZone) standAtCheckpoint("Teleporter");
                }};
});

// A player placed at the top has not ridden the lifts in this scene, so all three are shown at
// their maximum. Only the last one is enabled here.
const CheckpointEntry liftsUp("Teleporter", [] {
    for (const auto* mover :
         {"firstMountainElevatorMove", "secondMountainElevatorMove", "teleportMountainElevatorMove"}) {
        named<ElevatorMove>(mover).showAtMaximum();
    }
    enableLift("teleportMountainElevatorMove");
});

const RestoreEntry unlocked(RestorePhase::BaseWorld, "Base", [] {
    // If both are stored, the first call shows nature alone and the second replaces it with the
    // material for both.
    if (stored("NatureZoneUnlocked")) screen().unlock(true);
    if (stored("WinterZoneUnlocked")) screen().unlock(false);
});

REGISTER(TeleportScreen) { type.singleton(); }

EXTEND(AnimationManager) {
    type.operation("NatureZoneUnlock", NatureZoneUnlock);
    // Makes the operations "PlayNatureTransition" and "PlayWinterTransition", which play
    // "NaturePortalTransition" and "WinterPortalTransition". The lambda copies season because the
    // loop variable is gone by the time it runs.
    for (const std::string season : {"Nature", "Winter"}) {
        type.operation("Play" + season + "Transition", [season] {
            instance<PortalTransitionSound>().PortalEnter();
            animator("portalTransitionAnim").play(season + "PortalTransition", 0, 0);
        });
    }
}

}  // namespace
}  // namespace quendral
