/*
 * Works out which hooks a component is owed by comparing its present state with the flags in its
 * `life_`. refresh() creates, then enables or disables; a newly enabled component waits for
 * runFirstFrames() and only then joins the sorted lists that run() walks. Each flag is changed
 * before its hook is called, so a hook that leads back here does not get itself run again.
 */
#include "platform/scene/lifecycle.hpp"

#include <algorithm>

#include "platform/scene/classes.hpp"
#include "platform/scene/visibility.hpp"

namespace quendral {
namespace {

struct PhaseHook {
    ClassInfo::Hook bit;
    void (Component::*run)();
};

constexpr std::array<PhaseHook, Lifecycle::PhaseCount> phaseHooks{{
    {ClassInfo::FixedUpdate, &Component::fixedUpdate},
    {ClassInfo::Update, &Component::update},
    {ClassInfo::Animate, &Component::animate},
    {ClassInfo::LateUpdate, &Component::lateUpdate},
}};

}  // namespace

Lifecycle::Rank Lifecycle::rankOf(const Component& component) {
    // The class's order decides first and the place only among equals: {0, 9} comes before {1, 2}.
    return {component.type().order, component.life_.place};
}

bool Lifecycle::mayRun(const Component& component) {
    return component.object().activeInHierarchy() && !component.object().ending_ && !component.life_.ending;
}

void Lifecycle::create(Component& component) {
    // The flag is not touched while the component may not run, so its creation is put off, not
    // lost.
    if (!mayRun(component) || std::exchange(component.life_.created, true)) return;
    if (component.type().hooks & ClassInfo::Visibility) watchVisibility(component);
    component.onCreate();
}

void Lifecycle::refresh(Component& component) {
    // Nothing is noted down, so a change made while suspended takes effect only at a later
    // refresh().
    if (suspended_) return;
    create(component);
    const bool on = component.enabled() && mayRun(component);
    if (std::exchange(component.life_.on, on) == on) return;
    relist(component);
    if (on) {
        // Switched off and on again before its first frame, a component is queued twice;
        // `hadFirstFrame` makes runFirstFrames() skip the second entry.
        if (!component.life_.hadFirstFrame) awaitingFirstFrame_.push_back(&component);
        component.onEnable();
    } else {
        component.onDisable();
    }
}

void Lifecycle::refresh(const std::vector<Component*>& components) {
    if (suspended_) return;
    for (Component* component : components) create(*component);
    for (Component* component : components) refresh(*component);
}

void Lifecycle::relist(Component& component) {
    auto& life = component.life_;
    const bool listed = life.on && life.hadFirstFrame;
    if (std::exchange(life.listed, listed) == listed) return;
    const Rank rank = rankOf(component);
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if ((component.type().hooks & phaseHooks[phase].bit) == 0) continue;
        std::vector<Entry>& list = lists_[phase];
        // For removal this must find the very entry that was inserted, so a component's rank must
        // not change while it is listed.
        const auto position = std::ranges::lower_bound(list, rank, {}, &Entry::rank);
        if (listed) {
            list.insert(position, {rank, &component});
        } else {
            list.erase(position);
        }
    }
}

void Lifecycle::end(const std::vector<Component*>& components) {
    for (Component* component : components) {
        // All are marked before any hook runs, so none of them can be created or enabled again by
        // another's last hooks.
        component->life_.ending = true;
        component->stopAllRoutines();
    }
    for (Component* component : components) refresh(*component);
    for (Component* component : components) {
        if (std::exchange(component->life_.created, false)) component->onDestroy();
    }
    // The queue holds plain pointers, which must not outlast the components.
    std::erase_if(awaitingFirstFrame_, [](const Component* component) { return component->life_.ending; });
}

void Lifecycle::runFirstFrames() {
    while (!awaitingFirstFrame_.empty()) {
        // The queue is emptied before the hooks run, because they may enable more components;
        // those form the next batch of the outer loop.
        std::vector<Component*> batch = std::exchange(awaitingFirstFrame_, {});
        std::ranges::sort(batch, {}, [](const Component* component) { return rankOf(*component); });
        for (Component* component : batch) {
            if (!component->life_.on || std::exchange(component->life_.hadFirstFrame, true)) continue;
            relist(*component);
            component->onFirstFrame();
        }
    }
}

void Lifecycle::run(Phase phase) {
    runFirstFrames();
    const std::vector<Entry>& list = lists_[phase];
    for (std::size_t next = 0; next < list.size();) {
        const Entry entry = list[next];
        (entry.component->*phaseHooks[phase].run)();
        // The hook may have changed the list. If entry 3 takes out entry 0, it now stands at 2
        // itself, and the search by rank goes on at 3; a plain step to 4 would skip one.
        const bool stillInPlace = next < list.size() && list[next].component == entry.component;
        next = stillInPlace ? next + 1 : std::ranges::upper_bound(list, entry.rank, {}, &Entry::rank) - list.begin();
    }
}

}  // namespace quendral
