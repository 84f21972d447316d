/*
 * Sorts trigger contacts by the rig's zone: it raises flags for the owner to read, then calls the
 * rules registered for that zone with the other object's name.
 */
#include "puzzles/trigger_sensor.hpp"

#include "controller/rotate_cam.hpp"
#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

const Names obstacles{"Enemy1", "Enemy2", "Enemy3", "Enemy4", "Enemy5"};

auto& rules() {
    // Local to the function, so a SensorRule built at namespace scope in another file finds the
    // list already constructed.
    static std::vector<std::pair<std::string_view, std::function<void(std::string_view)>>> list;
    return list;
}

}  // namespace

// The zone is kept as a view, so its text must outlive the rule, as a literal does.
SensorRule::SensorRule(std::string_view zone, std::function<void(std::string_view)> onEnter) {
    rules().emplace_back(zone, std::move(onEnter));
}

void OnTriggerEnterCheck::onTriggerEnter(Object& other) {
    if (rig().inZone("MountainCave")) {
        enteredTrigger |= obstacles.has(other.name);
        finished |= other.name == "FinishLine";
    } else if (rig().inZone("Dungeon")) {
        enteredTrigger |= other.name == "StageChangeTrigger";
    }
    for (const auto& [zone, onEnter] : rules()) {
        if (rig().inZone(zone)) onEnter(other.name);
    }
}

void OnTriggerEnterCheck::onTriggerExit(Object& other) { exitedTrigger |= other.name == "StageChangeTrigger"; }

REGISTER(OnTriggerEnterCheck) {}

}  // namespace quendral
