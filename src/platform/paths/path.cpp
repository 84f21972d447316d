/*
 * Turns a path's points into world positions and gathers the calls due at each waypoint. Loading
 * settles what later queries rely on: a path has either its own points or a source, chains of
 * sources end, and the keys of calls become indexes. Positions are worked out anew at each query,
 * so they follow objects that move.
 */
#include "platform/paths/path.hpp"

#include <algorithm>
#include <charconv>

#include "platform/scene/classes.hpp"

namespace quendral {

PathPoint Codec<PathPoint>::read(const Value& value, const Scope& scope) {
    if (value.is(Value::Kind::List)) return {.local = Codec<Vec3>::read(value, scope)};
    if (value.is(Value::Kind::Nothing)) value.refuse("a point is an object or [x, y, z]");
    return {.object = Codec<Ref<Object>>::read(value, scope), .isObject = true};
}

Value Codec<PathPoint>::show(const PathPoint& point) {
    return point.isObject ? Codec<Ref<Object>>::show(point.object) : Codec<Vec3>::show(point.local);
}

void Path::onLoaded() {
    const auto refuse = [this](const std::string& reason) {
        throw BadValue({}, "the path " + excerpt(name()) + " " + reason);
    };
    // The two sides are equal when neither is given and also when both are, so exactly one must be
    // set.
    if (points.empty() == !reverse_of) refuse("needs either points or reverse_of");
    if (seconds < 0 || length < 0) refuse("has a negative seconds or length");

    std::vector<const Path*> seen{this};
    for (const Path* source = reverse_of.get(); source; source = source->reverse_of.get()) {
        if (std::ranges::count(seen, source) > 0) refuse("is the reverse of itself");
        seen.push_back(source);
        // A path with either value keeps its own pair; otherwise the nearest source that has one
        // lends both. The loop still runs to the end of the chain, because waypoints() and
        // curved() recurse along it and would not return from a cycle.
        if (seconds > 0 || length > 0) continue;
        seconds = source->seconds;
        length = source->length;
    }
}

std::vector<Vec3> Path::waypoints() const {
    std::vector<Vec3> result = reverse_of ? reverse_of->waypoints() : std::vector<Vec3>{};
    for (const PathPoint& point : points) {
        result.push_back(point.isObject ? point.object->position() : object().toWorld(point.local));
    }
    // A source is reversed by default, and `reverse` cancels that: a source walked A, B, C gives
    // C, B, A, or A, B, C with `reverse` set.
    if (reverse != static_cast<bool>(reverse_of)) std::ranges::reverse(result);
    return result;
}

bool Path::curved() const { return curve || (reverse_of && reverse_of->curved()); }

void PathEventList::onLoaded() {
    if (at.is(Value::Kind::Nothing)) return;
    for (const auto& [key, calls] : at.map()) {
        // The type caps the number at 255: "256" is out of range, and "3a" fails because text is
        // left over.
        unsigned char waypoint = 0;
        const auto [rest, error] = std::from_chars(key.data(), key.data() + key.size(), waypoint);
        if (error != std::errc{} || *rest != '\0') calls.refuse("'" + excerpt(key) + "' is not a waypoint's number");
        // Numbers that are skipped get empty lists, so keys may come in any order.
        if (numbered_.size() <= waypoint) numbered_.resize(waypoint + 1U);
        numbered_[waypoint] = Codec<Calls>::read(calls, Scope{&object()});
    }
}

Calls PathEventList::callsAt(int waypoint, int count) const {
    Calls result;
    const auto append = [&result](const Calls& calls) { result.insert(result.end(), calls.begin(), calls.end()); };
    if (waypoint == 0) append(first);
    if (waypoint < std::ssize(numbered_)) append(numbered_[waypoint]);
    // With a single waypoint, count - 2 is -1 and is raised to 0, so waypoint 0 runs first, its
    // numbered calls, before_last and last, in that order.
    if (waypoint == std::max(count - 2, 0)) append(before_last);
    if (waypoint == count - 1) append(last);
    return result;
}

REGISTER(Path) {}
REGISTER(PathEventList) {}

}  // namespace quendral
