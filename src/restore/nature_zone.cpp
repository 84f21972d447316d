// The nature zone's pillars, as they were saved.
#include "controller/stored_flags.hpp"
#include "platform/storage/store.hpp"
#include "puzzles/nature/pillar_holder.hpp"
#include "restore/restore.hpp"

namespace quendral {
namespace {

const RestoreEntry pillars(RestorePhase::PillarsAndDungeon, "NatureZone", [] {
    int number = 0;
    for (const StoredPillar& pillar : storedPillars()) {
        auto& holder = named<MoveTouchPillarHolder>("pillar" + std::to_string(++number) + "Script");
        holder.showAtStep(store().getInt(pillar.key));
    }
});

}  // namespace
}  // namespace quendral
