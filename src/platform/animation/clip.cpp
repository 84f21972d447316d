/*
 * Reads a clip from its written state and plays it as tracks, which set properties from keys, and
 * events, which make calls. The length is settled first, because keys and events are checked
 * against it. After begin, each play has the tracks write the pose at the stretch's end and then
 * runs the calls that fall within it. Stretches count in clip lengths, keys in seconds.
 */
#include "platform/animation/clip.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quendral {
namespace {

double readTime(const std::string& key, const Value& place, double end) {
    if (key == "end") return end;
    double time = 0;
    const auto [rest, error] = std::from_chars(key.data(), key.data() + key.size(), time);
    // The whole key must be a number, so "1.5s" is refused; the test for '\0' relies on the
    // string's own terminator.
    if (error != std::errc{} || *rest != '\0' || !std::isfinite(time) || time < 0) {
        place.refuse("'" + excerpt(key) + "' is neither a time in seconds nor 'end'");
    }
    return time;
}

double readTimeWithin(const std::string& key, const Value& place, double length) {
    const double time = readTime(key, place, length);
    if (time > length + timeTolerance) place.refuse("the time " + excerpt(key) + " lies beyond the clip's length");
    // A time beyond the end by no more than the tolerance is moved onto it.
    return std::min(time, length);
}

// A written length wins, otherwise the latest time among events and keys: an event at 0.5 and a
// key at 2 give 2 seconds. With no time above 0 it is 1, so the length can always be divided by.
double readLength(const Value& state) {
    if (const Value* length = state.find("length")) {
        if (length->number() <= 0) length->refuse("a clip's length must be above 0");
        return length->number();
    }
    double latest = 0;
    const auto consider = [&latest](const Value::Map& timed) {
        // Here "end" counts as 0, since the length it stands for is still being worked out.
        for (const auto& [key, value] : timed) latest = std::max(latest, readTime(key, value, 0));
    };
    consider(entriesOf(state.find("events")));
    for (const auto& [name, keys] : entriesOf(state.find("tracks"))) {
        if (keys.is(Value::Kind::Map)) consider(keys.map());
    }
    return latest > 0 ? latest : 1;
}

}  // namespace

// A missing or empty entry gives a shared empty map, so callers can loop without testing for null.
const Value::Map& entriesOf(const Value* map) {
    static const Value::Map none;
    return map && !map->is(Value::Kind::Nothing) ? map->map() : none;
}

Track::Track(const std::string& name, const Value& keys, Object& self, double length, bool linear) : linear_(linear) {
    // A bare value is a track with one key at 0.
    const Value::Map written = keys.is(Value::Kind::Map) ? keys.map() : Value::Map{{"0", keys}};
    if (written.empty()) keys.refuse("the track " + excerpt(name) + " has no keys");
    property_ = findProperty(name, self, keys);
    for (const auto& [time, value] : written) {
        Key key{.time = readTimeWithin(time, value, length)};
        // Slopes divide by the gap between keys, so no two may share a time. In a clip of 2
        // seconds, "2" and "end" collide.
        if (std::ranges::count(keys_, key.time, &Key::time) > 0) value.refuse("two keys at the time " + excerpt(time));
        if (property_.blends()) {
            key.numbers = property_.blended.parse(value);
        } else {
            key.value = property_.stepped.parse(value);
        }
        keys_.push_back(key);
    }
    std::ranges::sort(keys_, {}, &Key::time);
    openStart_ = keys_.front().time > 0;
    // A placeholder that begin fills in, so that write finds a key before the first written one.
    if (openStart_) keys_.insert(keys_.begin(), Key{});
}

// Needs the placeholder in front, as it reads the key after it. Angles are shifted by whole turns
// towards that key: from 350 to 10 the start becomes -10, and the object turns 20 degrees instead
// of 340.
Track::Key Track::present() const {
    if (!property_.blends()) return {.value = property_.stepped.get()};
    Vec4 numbers = property_.blended.get();
    const Vec4& next = keys_[1].numbers;
    for (int axis = 0; property_.blended.angles && axis < 3; ++axis) {
        numbers[axis] = next[axis] - foldAngle(next[axis] - numbers[axis]);
    }
    return {.numbers = numbers};
}

void Track::begin(bool backward) {
    writtenNumbers_.reset();
    writtenKey_.reset();
    if (!openStart_ || !property_.owner) return;
    // Noted at the first begin only. A backward clip ends on this value, while a forward one
    // starts from whatever the property holds now.
    if (!rest_) rest_ = present();
    keys_.front() = backward ? *rest_ : present();
    // The property already holds the first key's value, so a stepped track writes nothing until
    // its next key.
    if (!backward) writtenKey_ = 0;
}

/// Flat at the ends and wherever the track turns back, so that it never overshoots a key.
Vec4 Track::slopeAt(std::size_t key) const {
    Vec4 slope{};
    if (key == 0 || key + 1 == keys_.size()) return slope;
    const auto rise = [this](std::size_t from) {
        return (keys_[from + 1].numbers - keys_[from].numbers) / (keys_[from + 1].time - keys_[from].time);
    };
    const Vec4 before = rise(key - 1);
    const Vec4 after = rise(key);
    for (int axis = 0; axis < 4; ++axis) {
        const double product = before[axis] * after[axis];
        // Rises of 1 and 3 give 1.5. Opposite signs or a 0 leave the slope at 0, which also rules
        // out dividing by 0.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

Vec4 Track::numbersAt(std::size_t key, double seconds) const {
    const Key& from = keys_[key];
    if (key + 1 == keys_.size()) return from.numbers;
    const Key& to = keys_[key + 1];
    const double span = to.time - from.time;
    const double t = clamp01((seconds - from.time) / span);
    if (linear_) return blend(from.numbers, to.numbers, t);
    const double s = 1 - t;
    // The slope part vanishes at t = 0 and t = 1, so the curve meets both keys exactly.
    return blend(from.numbers, to.numbers, t * t * (3 - 2 * t)) +
           (slopeAt(key) * s - slopeAt(key + 1) * t) * (span * s * t);
}

void Track::write(double seconds) {
    if (!property_.owner) return;
    // The last key at or before the time; the tolerance lets a time just short of a key count as
    // reaching it.
    const std::size_t key =
        std::ranges::upper_bound(keys_, seconds + timeTolerance, {}, &Key::time) - keys_.begin() - 1;
    if (property_.blends()) {
        const Vec4 numbers = numbersAt(key, seconds);
        // Sets the property only when the track's value changes, so a value held still does not
        // overwrite what others set meanwhile.
        if (std::exchange(writtenNumbers_, numbers) != numbers) property_.blended.set(numbers);
    } else if (std::exchange(writtenKey_, key) != key) {
        property_.stepped.set(keys_[key].value);
    }
}

Clip::Clip(const Value& state, Object& self) : length_(readLength(state)) {
    const Value* linear = state.find("linear");
    for (const auto& [name, keys] : entriesOf(state.find("tracks"))) {
        tracks_.emplace_back(name, keys, self, length_, linear && linear->flag());
    }
    for (const auto& [time, calls] : entriesOf(state.find("events"))) {
        events_.push_back({readTimeWithin(time, calls, length_), Codec<Calls>::read(calls, Scope{&self})});
    }
    // Events at the same time keep the order they were read in.
    std::ranges::stable_sort(events_, {}, &Event::time);
}

void Clip::begin(bool backward) {
    for (Track& track : tracks_) track.begin(backward);
}

// The start is left out unless asked for and the end is included, so stretches that follow each
// other make each call once. A looping stretch from 0.9 to 1.2 covers passes 0 and 1 and meets an
// event at 0 when the time is 1.
Calls Clip::callsWithin(const Stretch& stretch) const {
    Calls due;
    const double after = stretch.from + (stretch.includesStart ? -timeTolerance : timeTolerance);
    const double until = stretch.to + timeTolerance;
    const long firstPass = stretch.loop ? std::max(static_cast<long>(after), 0L) : 0;
    const long lastPass = stretch.loop ? static_cast<long>(until) : 0;
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        for (std::size_t i = 0; i < events_.size(); ++i) {
            // Backward, the events are taken from the last, in the order the clip reaches them.
            const Event& event = events_[stretch.backward ? events_.size() - 1 - i : i];
            const double share = event.time / length_;
            const double time = static_cast<double>(pass) + (stretch.backward ? 1 - share : share);
            if (time > after && time <= until) due.insert(due.end(), event.calls.begin(), event.calls.end());
        }
    }
    return due;
}

void Clip::play(const Stretch& stretch) {
    const double once = stretch.to >= 1 - timeTolerance ? 1 : stretch.to;
    // A looping clip at 2.3 shows 0.3 of its length, or 0.7 when backward; one that does not loop
    // holds its end.
    const double share = stretch.loop ? stretch.to - std::floor(stretch.to) : once;
    for (Track& track : tracks_) track.write((stretch.backward ? 1 - share : share) * length_);
    run(callsWithin(stretch));
}

}  // namespace quendral
