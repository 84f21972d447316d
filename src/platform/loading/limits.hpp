// The limits of a load: what it may make, how deep it may nest, how deep its objects may hang and how long a name or
// text may be, so that a world that multiplies itself, nests itself without end, or holds a text of any size, is
// refused instead of eating the memory or the stack.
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

/// Of everything that a world can nest, counted together where one holds another: lists and maps, variables that need
/// each other, `if` and `each`, prefabs and includes, children, and the parts of an expression.
constexpr int deepestNesting = 200;

/// Of the scene's tree as built, however an object comes under another: children, edits, `parent` and prefabs. A root
/// is at depth 1. What walks the tree may walk it by recursion.
constexpr int deepestObject = 100;

[[noreturn]] void refuseNesting(Origin origin);
[[noreturn]] void refuseObjectDepth(Origin origin);

/// Counts levels of nesting for as long as it lives; refuses at that origin beyond `deepestNesting`.
class Nesting {
public:
    explicit Nesting(Origin origin, int levels = 1);
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting();

private:
    int levels_;
};

/// Refuses a value that holds lists and maps more than `deepestNesting` deep.
void limitDepth(const Value& value, Origin origin);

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
