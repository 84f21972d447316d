// Bounds what one load may make, and how long a name or text may be, so that a world that multiplies itself, or
// holds a text of any size, is refused instead of eating the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/value.hpp"

namespace quendral {

/// Objects, components and worked-out values, all counted together.
constexpr std::int64_t mostMade = 1'000'000;

/// Of a name, id, tag or key, and of any text, in bytes; a worked-out text counts once for each `textPerThing` bytes.
constexpr std::size_t longestName = 1'000;
constexpr std::size_t longestText = 100'000;
constexpr std::size_t textPerThing = 100;

/// Refuses `what` ("a name", "a text") where it is longer than `longest`.
void limitLength(std::string_view text, std::size_t longest, std::string_view what, Origin origin = {});

/// How an object's name, id or tag is spelt; refused where it is longer than `longestName`.
std::string spelledName(const Value& written);

/// Counts what is made while it lives. One opened while another lives adds to the outer one's count.
class Tally {
public:
    Tally();
    Tally(const Tally&) = delete;
    Tally& operator=(const Tally&) = delete;
    ~Tally();

    /// Refuses at that origin once the count passes `mostMade`. Counts nothing while no tally lives.
    static void add(std::int64_t things, Origin origin);
    /// Counts a worked-out value: a list by its items, a text by its length.
    static void add(const Value& value, Origin origin);
    /// Counts all that the value holds, each copy of a shared part again, as whoever reads it will make each anew.
    static void addWhole(const Value& value, Origin origin);

private:
    Tally* outer_;
    std::int64_t made_ = 0;
};

}  // namespace quendral
