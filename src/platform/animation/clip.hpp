// Tracks and events along a stretch of seconds.
#pragma once

#include <optional>
#include <vector>

#include "platform/animation/property.hpp"
#include "platform/scene/calls.hpp"

namespace quendral {

/// The keys of one property. It writes only when its value differs from the last one of the same run.
class Track {
public:
    Track(const std::string& name, const Value& keys, Object& self, double length, bool linear);

    void begin(bool backward);
    void write(double seconds);

private:
    struct Key {
        double time = 0;
        Vec4 numbers{};
        Value value;
    };

    Key present() const;
    Vec4 slopeAt(std::size_t key) const;
    Vec4 numbersAt(std::size_t key, double seconds) const;

    Property property_;
    std::vector<Key> keys_;
    bool linear_;
    bool openStart_ = false;   ///< The key at 0 was not written, and is filled in at each beginning.
    std::optional<Key> rest_;  ///< What the property held before the first run.
    std::optional<Vec4> writtenNumbers_;
    std::optional<std::size_t> writtenKey_;
};

/// A stretch of a state's normalised time, in which 1 is one pass of the clip.
struct Stretch {
    double from;
    double to;
    bool includesStart;
    bool backward;
    bool loop;
};

/// Sums of frame times fall a hair short of a round number of seconds.
inline constexpr double timeTolerance = 1e-9;

class Clip {
public:
    /// Reads the keys `length`, `linear`, `tracks` and `events` of a state.
    Clip(const Value& state, Object& self);

    double length() const { return length_; }
    bool empty() const { return tracks_.empty() && events_.empty(); }

    void begin(bool backward);
    /// Writes the pose at the stretch's end, then makes the calls that lie within it.
    void play(const Stretch& stretch);

private:
    struct Event {
        double time;
        Calls calls;
    };

    Calls callsWithin(const Stretch& stretch) const;

    double length_;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

/// The entries of a map that may be missing or empty.
const Value::Map& entriesOf(const Value* map);

}  // namespace quendral
