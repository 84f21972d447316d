// The one loosely typed value: a node of a world file, an operation's argument, a field seen by a script.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/ref.hpp"

namespace quendral {

/// Where a value was written. File names are kept for the life of the process.
struct Origin {
    const std::string* file = nullptr;
    int line = 0;
};

/// A value that cannot be used; reads "file:line: reason" when the origin is known.
class BadValue : public std::runtime_error {
public:
    BadValue(Origin origin, const std::string& reason);
};

/// A text short enough to quote in a message: a long one is cut to the part around that byte, marked "...".
std::string excerpt(std::string_view text, std::size_t around = 0);

/// Immutable and cheap to copy. The accessors throw BadValue when the kind is wrong.
class Value {
public:
    enum class Kind { Nothing, Bool, Number, Text, List, Map, Reference };
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;  ///< In written order.

    Value() = default;
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(List items);
    Value(Map entries);
    Value(const AnyRef& reference);

    Kind kind() const { return kind_; }
    bool is(Kind kind) const { return kind_ == kind; }

    bool flag() const;
    double number() const;
    int integer() const;
    const std::string& text() const;
    const List& list() const;
    const Map& map() const;
    const AnyRef& reference() const;

    List oneOrMany() const;                         ///< A list's items, none for nothing, else itself.
    const Value* find(std::string_view key) const;  ///< In a map; null when absent.
    const Value& at(std::string_view key) const;    ///< In a map; the key is required.
    void allowKeys(std::initializer_list<std::string_view> keys) const;  ///< Refuses a map with others.
    std::string toString() const;                                        ///< On one line.
    /// How many lists and maps hold one another, at the most: none for a number or text, 1 for [1, 2].
    int depth() const { return depth_; }

    Origin origin() const { return origin_; }
    Value withOrigin(Origin origin) const;
    [[noreturn]] void refuse(const std::string& reason) const;

private:
    Kind kind_ = Kind::Nothing;
    int depth_ = 0;
    double number_ = 0;
    std::shared_ptr<const void> contents_;
    Origin origin_;
};

}  // namespace quendral
