// A component that writes down what happens to it and does what a test tells it to.
#pragma once

#include "fixture.hpp"

namespace quendral {

class Probe : public Component {
public:
    FIELD(Ref<Object>, target);
    FIELD(Ref<Probe>, partner);
    STATIC_FIELD(Probe, int, counter, 7);

    /// What to do at an event, besides noting it.
    std::map<std::string, std::function<void()>> on;

    /// Notes "name.event".
    void note(const std::string& event);

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onFirstFrame() override { note("first"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

/// On a new object.
Probe& addProbe(const std::string& name, Object* parent = nullptr);

/// The notes since the last call, with spaces between them.
std::string takeNotes();
/// The same without the updates.
std::string takeRareNotes();

}  // namespace quendral
