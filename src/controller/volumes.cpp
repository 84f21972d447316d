// The invisible volumes on the paths. One named after a surface changes the footsteps; the rest are areas' rows.
#include <algorithm>

#include "controller/rotate_cam.hpp"
#include "dispatcher/area.hpp"

namespace quendral {
namespace {

struct ZoneSurfaces {
    Names zones;
    Names surfaces;
};

// Zone and surface must both match: in AfterBridge a volume named Metal leaves the footsteps
// alone, as that row lists only Dirt and Rock.
const ZoneSurfaces zoneSurfaces[] = {
    {"MountainCave", {"Dirt", "Metal"}},
    {"AfterBridge", {"Dirt", "Rock"}},
    {{"Crossroad", "NatureZone"}, {"Dirt", "Metal", "Wood", "Rock", "Grass"}},
    {"Dungeon", {"Dirt", "Metal", "Wood", "Ladder"}},
    {"GameEndPart", {"Dirt", "Grass", "Snow"}},
    {"Ending", {"Dirt", "Grass", "Metal"}},
};

}  // namespace

void RotateCam::onTriggerEnter(Object& volume) {
    const auto accepts = [&](const ZoneSurfaces& row) {
        return row.zones.has(raycastCheckOptimization) && row.surfaces.has(volume.name);
    };
    if (shouldTriggerSoundChange && std::ranges::any_of(zoneSurfaces, accepts)) whatStepShouldPlay = volume.name;

    for (const Area* area : areasHere()) {
        for (const VolumeRule& rule : area->volumes) {
            // An always rule skips the tests of the walk's flag and of the area's zone and
            // condition, but its viewpoint is still checked below.
            const bool listening = rule.always || (shouldTriggerSoundChange && area->answersNow());
            // The search goes on after a match, so an action can change what later rules see in
            // lastCollider or the zone.
            if (listening && rule.name == volume.name && rule.at.anyOr(lastCollider)) rule.action();
        }
    }
}

}  // namespace quendral
