// The limits of a load.
#include "platform/loading/limits.hpp"

#include <fmt/core.h>

#include <vector>

#include "platform/loading/arithmetic.hpp"

namespace quendral {
namespace {

// The outermost Tally of this thread, or null while none lives. Inner ones are not entered here.
thread_local Tally* current = nullptr;
// The sum of the levels of all Nesting objects now living on this thread.
thread_local int nested = 0;

}  // namespace

void refuseNesting(Origin origin) {
    throw BadValue(origin, fmt::format("this nests more than {} levels deep, counting lists, maps, variables, "
                                       "prefabs, includes and children within each other",
                                       deepestNesting));
}

void refuseObjectDepth(Origin origin) {
    throw BadValue(origin, fmt::format("this puts an object more than {} levels deep in the scene's tree, counting "
                                       "children, edits, parents and prefabs: hang it nearer the root",
                                       deepestObject));
}

// An inner tally just remembers that there is an outer one, and its own `made_` stays 0. It must
// end before the outer one does, as scopes ensure.
Tally::Tally() : outer_(current) {
    if (!outer_) current = this;
}

Tally::~Tally() {
    if (!outer_) current = nullptr;
}

Nesting::Nesting(Origin origin, int levels) : levels_(levels) {
    // The check comes before the count is raised: if the constructor throws, no destructor runs to
    // lower it again.
    if (nested + levels > deepestNesting) refuseNesting(origin);
    nested += levels;
}

Nesting::~Nesting() { nested -= levels_; }

void limitDepth(const Value& value, Origin origin) {
    if (value.depth() > deepestNesting) refuseNesting(origin);
}

void limitLength(std::string_view text, std::size_t longest, std::string_view what, Origin origin) {
    // A text of exactly `longest` bytes still passes.
    if (text.size() > longest) throw BadValue(origin, fmt::format("{} is longer than {} bytes", what, longest));
}

std::string spelledName(const Value& written) {
    std::string name = spelling(written);
    limitLength(name, longestName, "a name", written.origin());
    return name;
}

// A list counts its direct items and not what they hold; maps, numbers and flags add nothing. A
// text of 250 bytes counts 1 + 250 / 100 = 3. Its length is checked even while no tally lives.
void Tally::add(const Value& value, Origin origin) {
    if (value.is(Value::Kind::List)) add(std::ssize(value.list()), origin);
    if (!value.is(Value::Kind::Text)) return;
    limitLength(value.text(), longestText, "a text", origin);
    add(1 + std::ssize(value.text()) / textPerThing, origin);
}

void Tally::addWhole(const Value& value, Origin origin) {
    // Without a tally add() would not refuse, and nothing would cut short the walk through a value
    // that shares its parts many times over.
    if (!current) return;
    // A value may hold itself shared many times over, and as deeply as variables can nest it.
    std::vector<const Value*> waiting{&value};
    // The list of waiting values replaces recursion, so depth costs no stack. Ten levels of lists,
    // each holding the next ten times, stand for billions of values, but add() throws just past
    // `mostMade`.
    while (!waiting.empty()) {
        const Value& next = *waiting.back();
        waiting.pop_back();
        add(next.is(Value::Kind::Text) ? 1 + std::ssize(next.text()) / textPerThing : 1, origin);
        if (next.is(Value::Kind::List)) {
            for (const Value& item : next.list()) waiting.push_back(&item);
        } else if (next.is(Value::Kind::Map)) {
            for (const auto& entry : next.map()) waiting.push_back(&entry.second);
        }
    }
}

void Tally::add(std::int64_t things, Origin origin) {
    if (!current) return;
    current->made_ += things;
    // Exactly `mostMade` things pass; one more is refused.
    if (current->made_ > mostMade) {
        throw BadValue(origin,
                       fmt::format("this makes more than {} objects, components and values in one load", mostMade));
    }
}

}  // namespace quendral
