/*
 * Keeps, for each named group, its members and the pairs that overlapped when last tested. Each
 * step refreshes the members, tests again the groups that changed, and compares old pairs with new
 * to find what ended and what began. Hooks run only after all groups are done.
 */
#include "platform/physics/overlaps.hpp"

#include <algorithm>
#include <map>

#include "platform/physics/collider.hpp"
#include "platform/physics/notify.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

namespace {

struct Pair {
    Ref<Collider> first;
    Ref<Collider> second;

    // The order of the two does not matter: A with B is the same overlap as B with A.
    bool operator==(const Pair& other) const {
        return (first == other.first && second == other.second) || (first == other.second && second == other.first);
    }
};
using Pairs = std::vector<Pair>;

struct Member {
    Ref<Collider> collider;
    // Empty until the first refresh, so a new member counts as a change.
    std::optional<unsigned> pose;
};

struct Group {
    std::vector<Member> members;
    Pairs pairs;

    /// Drops the members that are off. True when one has come, gone or moved.
    bool refresh() {
        const auto isOff = [](const Member& member) { return !member.collider || !member.collider->running(); };
        bool changed = std::erase_if(members, isOff) > 0;
        for (Member& member : members) {
            const unsigned pose = member.collider->object().poseVersion();
            // The exchange stands left of the `||` so that it runs for every member. Otherwise
            // later poses would stay stale and report a change again in the next step.
            changed = std::exchange(member.pose, pose) != pose || changed;
        }
        return changed;
    }

    Pairs overlapping() const {
        Pairs found;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Starting after i tests each couple once and none with itself.
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                Collider& a = *members[i].collider;
                Collider& b = *members[j].collider;
                if ((a.trigger || b.trigger) && a.volume().overlaps(b.volume())) found.push_back({a, b});
            }
        }
        return found;
    }
};

struct Groups : System {
    std::map<std::string, Group> byName;
};

void appendMissing(const Pairs& pairs, const Pairs& from, Pairs& result) {
    for (const Pair& pair : pairs) {
        if (std::ranges::find(from, pair) == from.end()) result.push_back(pair);
    }
}

void tellBothSides(const Pairs& pairs, void (Component::*hook)(Object&)) {
    for (const auto& [first, second] : pairs) {
        // A hook told earlier in this loop may have destroyed a collider, so each pair is checked
        // when its turn comes.
        if (!first || !second) continue;
        notify(first->object(), hook, second->object());
        notify(second->object(), hook, first->object());
    }
}

}  // namespace

void watchOverlaps(Collider& collider) {
    std::vector<Member>& members = engine().system<Groups>().byName[collider.group].members;
    const auto isIt = [&](const Member& member) { return member.collider.get() == &collider; };
    // A collider switched off and on between two steps is still listed; a second entry would pair
    // it with itself.
    if (std::ranges::none_of(members, isIt)) members.push_back({collider});
}

void tellOverlaps() {
    Pairs ended;
    Pairs begun;
    for (auto& [name, group] : engine().system<Groups>().byName) {
        // An unchanged group keeps its pairs, so a lasting overlap is not told again.
        if (!group.refresh()) continue;
        const Pairs before = std::exchange(group.pairs, group.overlapping());
        appendMissing(before, group.pairs, ended);
        appendMissing(group.pairs, before, begun);
    }
    // Hooks may enable colliders, which adds members or groups, so they must not run inside the
    // loop above. What they add is tested in the next step.
    tellBothSides(ended, &Component::onTriggerExit);
    tellBothSides(begun, &Component::onTriggerEnter);
}

}  // namespace quendral
