// The season crystals on the machine's selector, and the purple diamond that the machine guards.
#include "aids/items/item_rows.hpp"
#include "dispatcher/area.hpp"
#include "puzzles/season/purple_diamond_progress_bar.hpp"
#include "puzzles/season/season_machine.hpp"

namespace quendral {
namespace {

PurpleDiamondProgressBar& bar() { return instance<PurpleDiamondProgressBar>(); }

// Whatever isn't the nature crystal counts as winter, so a third crystal would need a branch of
// its own here.
void chooseSeason(const Item& crystal) {
    seasonSelector().setSeason(crystal.is("natureZoneCrystal") ? "Nature" : "Winter");
}

// The season is set before matchingStep() is asked, so that the answer already counts the new
// crystal. If no step matches, the force field stays as it was.
void powerMachine(const Item& crystal) {
    SeasonCrystalChoose& machine = seasonSelector();
    machine.object().get<AudioSource>().play();
    chooseSeason(crystal);
    if (machine.matchingStep()) machine.forceField->setBool("deactivate", true);
}

// Undoes powerMachine(). The season becomes the word null, a plain string that stands for no
// crystal, and not an empty value.
void takeCrystalBack(const Item&) {
    seasonSelector().forceField->setBool("deactivate", false);
    seasonSelector().setSeason("null");
}

/// Frees the inventory of a crystal that has done its work.
void destroyCrystal() {
    SeasonCrystalChoose& machine = seasonSelector();
    // Read before the season is reset further down, because the last line still needs it to choose
    // the right crystal's animator.
    const bool nature = machine.season == "Nature";
    const Item& crystal = itemOf(nature ? "natureZoneCrystal" : "winterZoneCrystal");
    crystal.object().name = "Nothing";
    crystal.record().pending = true;
    crystal.record().place = "Destroyed";
    // The crystal is gone without having been taken by hand, so takeCrystalBack() isn't what
    // empties the socket; it is marked as free here and can take the other crystal.
    placeFree("SeasonSelector") = true;
    machine.setSeason("null");
    (nature ? machine.natureCrystal : machine.winterCrystal)->play(nature ? "DestroyCrystal2" : "DestroyCrystal");
}

void endBeam() {
    bar().beam->setBool("end", true);
    bar().sensors->setBool("end", true);
}

// A restored crystal only gets its season back through chooseSeason(): the sound and the force
// field belong to powerMachine(), which is kept for a crystal newly put in. The diamond can be
// taken only once the bar is full, and taking it ends the beam.
const ItemsEntry items([] {
    return ItemRows{.finds = {{.item = "purpleDiamond",
                               .at = "T_PurpleDiamondPlace",
                               .speed = 36,
                               .when = [] { return bar().full(); },
                               .taken = endBeam}},
                    .sockets = {{.tap = "RP_CrystalToSeasonSelector",
                                 .place = "SeasonSelector",
                                 .at = "T_SeasonSelector",
                                 .arrived = powerMachine,
                                 .takeSpeed = 28,
                                 .taken = takeCrystalBack,
                                 .restored = chooseSeason}}};
});

const AreaEntry destruction([] {
    return Area{.scenes = "Base",
                .zone = "GameEndPart",
                .taps = {{.tap = "DestroyTheCrystal",
                          .at = "T_SeasonSelector",
                          .when = [] { return seasonSelector().seasonSolved(); },
                          .action = destroyCrystal}}};
});

}  // namespace
}  // namespace quendral
