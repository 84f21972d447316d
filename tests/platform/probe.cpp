/*
 * Collects the events of the probes in one list that belongs to the engine, so a test can read
 * their order across objects. A probe adds its note before it runs the action set for that event,
 * so notes made by the action come after it.
 */
#include "probe.hpp"

#include "platform/scene/classes.hpp"

namespace quendral {
namespace {

struct Notebook : System {
    std::vector<std::string> notes;
};

std::vector<std::string>& notes() { return engine().system<Notebook>().notes; }

}  // namespace

REGISTER(Probe) {
    for (const char* name : {"A", "B", "C"}) type.operation(name, [name](Probe& probe) { probe.note(name); });
    type.operation("Say", &Probe::note);
}

void Probe::note(const std::string& event) {
    notes().push_back(name() + "." + event);
    if (on.contains(event)) on[event]();
}

Probe& addProbe(const std::string& name, Object* parent) { return scene().create(name, parent).add<Probe>(); }

std::string takeNotes() {
    std::string result;
    // The exchange empties the list before the loop, so a note is handed over once.
    for (const std::string& note : std::exchange(notes(), {})) result += (result.empty() ? "" : " ") + note;
    return result;
}

std::string takeRareNotes() {
    // The updates are erased for good; a later `takeNotes` does not bring them back.
    std::erase_if(notes(), [](const std::string& note) { return note.ends_with(".update"); });
    return takeNotes();
}

}  // namespace quendral
