/*
 * Collects the area tables that source files enter, fills in what their rows leave out and serves
 * them by scene. AreaEntry stores only the describing function; the first call of allAreas runs
 * those functions and completes and sorts the result once, so an area entered later is not seen.
 * areasHere keeps, for each scene, pointers into that lasting table, and arrivalKeeps searches
 * them.
 */
#include "dispatcher/area.hpp"

#include <algorithm>
#include <map>

namespace quendral {
namespace {

/// A tap goes through the zones in this order, and each sees what the earlier ones changed.
constexpr std::string_view zoneOrder[] = {"Start",        "Crossroad",   "AfterBridge", "InTemple",
                                          "MountainCave", "GameEndPart", "Ending",      "",
                                          "Dungeon",      "NatureZone",  "WinterZone"};

WrittenTable<Area (*)()>& descriptions() {
    // Local to the function, so that it exists by the time an AreaEntry in another file,
    // constructed at start-up, enters itself.
    static WrittenTable<Area (*)()> list;
    return list;
}

auto zoneRank(std::string_view zone) { return std::ranges::find(zoneOrder, zone) - std::begin(zoneOrder); }

void fillIn(std::string& field, std::string_view prefix, std::string_view rest = {}) {
    if (field.empty()) field.append(prefix).append(rest);
}

void fillIn(Walk& walk, const WalkDefaults& usual, const std::string& way) {
    fillIn(walk.path, "Path_", way);
    fillIn(walk.look, "WayPoint_", way);
    fillIn(walk.steps, usual.steps);
    // Flags are only added, so a row cannot drop one of the area's defaults.
    walk.flags |= usual.flags;
}

/// "T_Crystals" and "T_ToTheLever1" give "Crystals" and "TheLever1".
std::string placeOf(std::string_view viewpoint) {
    const auto stem = stemOf(viewpoint);
    // The capital after To tells a prefix from a word: T_ToTheLever1 loses it, but T_Tower stays
    // Tower.
    const bool prefixed = stem.size() > 2 && stem.starts_with("To") && stem[2] >= 'A' && stem[2] <= 'Z';
    return std::string(prefixed ? stem.substr(2) : stem);
}

Area completed(Area area) {
    for (TapWalk& row : area.walks) {
        fillIn(row.walk.to, row.tap);
        fillIn(row.walk.events, area.usual.events);
        fillIn(row.walk, area.usual, "To" + placeOf(row.tap));
    }
    for (BackWalk& row : area.backWalks) {
        // A row needs at least one viewpoint in from, as the first is read even when the row does
        // not walk.
        const std::string_view left = *row.from.begin();
        if (row.walks()) {
            fillIn(row.walk.events, area.usual.backEvents);
            fillIn(row.walk, area.usual, "From" + placeOf(left));
            fillIn(row.marker, left);
        }
        // Cleared only after the default is filled in, or "none" would give way to the name of the
        // viewpoint left.
        if (row.marker == "none") row.marker.clear();
    }
    return area;
}

}  // namespace

AreaEntry::AreaEntry(Area (*describe)(), std::source_location where) { descriptions().enter(describe, where); }

bool Area::answersNow() const { return (zone.empty() || rig().inZone(zone)) && holds(when); }

const std::vector<Area>& allAreas() {
    static const std::vector<Area> areas = [] {
        std::vector<Area> list;
        for (const auto describe : descriptions()) list.push_back(completed(describe()));
        std::ranges::stable_sort(list, {}, [](const Area& area) { return zoneRank(area.zone); });
        return list;
    }();
    return areas;
}

const std::vector<const Area*>& areasHere() {
    static std::map<std::string, std::vector<const Area*>> byScene;
    const auto [entry, isNew] = byScene.try_emplace(scene().name());
    if (isNew) {
        for (const Area& area : allAreas()) {
            if (area.scenes.anyOr(entry->first)) entry->second.push_back(&area);
        }
    }
    return entry->second;
}

bool arrivalKeeps(std::string_view tap) {
    for (const Area* area : areasHere()) {
        if (!area->answersNow()) continue;
        for (const Arrival& row : area->arrivals) {
            // The first row that holds decides; later rows for the same viewpoint are not asked.
            if (row.at == rig().lastCollider && holds(row.when)) return row.keeps.has(tap);
        }
    }
    return true;
}

}  // namespace quendral
