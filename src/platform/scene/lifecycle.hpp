// Gives components their hooks, from creation to destruction.
#pragma once

#include <array>

#include "platform/scene/component.hpp"
#include "platform/scene/engine.hpp"

namespace quendral {

/// A hook may switch anything on or off, so nothing here trusts a change that it was told of: each step
/// compares a component's present state with the hooks that it has had.
class Lifecycle : public System {
public:
    enum Phase { FixedUpdate, Update, Animate, LateUpdate, PhaseCount };

    /// While suspended, as during a load, changes cause no hooks.
    void suspend(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }

    /// Puts a new component last in scene order.
    void place(Component& component) { component.life_.place = ++places_; }

    /// Runs the creation, enable or disable hooks that are owed; for several, all creation hooks first.
    void refresh(Component& component);
    void refresh(const std::vector<Component*>& components);
    /// Enters it in the lists of per-frame hooks or takes it out, as its state asks.
    void relist(Component& component);
    /// The last hooks of components that are about to go.
    void end(const std::vector<Component*>& components);

    void runFirstFrames();
    /// The first-frame hooks that are owed, then that per-frame hook.
    void run(Phase phase);

private:
    using Rank = std::pair<int, long>;
    struct Entry {
        Rank rank;
        Component* component;
    };

    static Rank rankOf(const Component& component);
    static bool mayRun(const Component& component);
    void create(Component& component);

    bool suspended_ = false;
    long places_ = 0;
    std::vector<Component*> awaitingFirstFrame_;
    std::array<std::vector<Entry>, PhaseCount> lists_;  ///< Each sorted by rank.
};

inline Lifecycle& lifecycle() { return engine().system<Lifecycle>(); }

}  // namespace quendral
