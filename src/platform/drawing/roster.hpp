// The running components of one class, kept at hand so that drawing never walks the scene.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace quendral {

template <class T> class Rostered : public Component {
public:
    ~Rostered() override { leave(); }

    /// Those that are enabled and on active objects, in no particular order.
    static const std::vector<T*>& roster() { return roster_; }

    void onEnable() override {
        if (place_ != absent) return;
        place_ = roster_.size();
        roster_.push_back(static_cast<T*>(this));
    }
    void onDisable() override { leave(); }

    /// While it lives, the roster lacks those that the test picks, so that a picture can be drawn without them. It
    /// changes no component; nothing may enable or disable one meanwhile.
    class Leaving {
    public:
        template <class Test> explicit Leaving(Test leaves) : all_(roster_) { std::erase_if(roster_, leaves); }
        Leaving(const Leaving&) = delete;
        Leaving& operator=(const Leaving&) = delete;
        ~Leaving() { roster_ = std::move(all_); }

    private:
        std::vector<T*> all_;
    };

private:
    static constexpr std::size_t absent = ~std::size_t{0};

    void leave() {
        if (place_ == absent) return;
        if (place_ + 1 < roster_.size()) {
            roster_[place_] = roster_.back();
            static_cast<Rostered*>(roster_[place_])->place_ = place_;
        }
        roster_.pop_back();
        place_ = absent;
    }

    static inline std::vector<T*> roster_;
    std::size_t place_ = absent;
};

}  // namespace quendral
