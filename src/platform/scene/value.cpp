/*
 * Implements the loosely typed value. Scalars sit in number_, while texts, lists, maps and
 * references sit behind a shared pointer without a type, so kind_ alone says what may be read from
 * it. Each typed accessor therefore checks the kind first and ends in refuse(), which throws
 * BadValue with the value's origin. The helpers at the top word those messages and keep what they
 * quote short.
 */
#include "platform/scene/value.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/component.hpp"
#include "platform/scene/letters.hpp"

namespace quendral {
namespace {

std::string located(Origin origin, const std::string& reason) {
    return origin.file ? fmt::format("{}:{}: {}", *origin.file, origin.line, reason) : reason;
}

constexpr std::size_t longestQuote = 60;

/// The first byte at or after `at` that begins a letter, or the end.
std::size_t letterFrom(std::string_view text, std::size_t at) {
    // Letters have varying lengths, so the walk starts at the front. The final min matters when
    // the last letter's stated length runs past the end of the text.
    std::size_t begins = 0;
    while (begins < at && begins < text.size()) begins += letterAt(text, begins).length;
    return std::min(begins, text.size());
}

// Calling text() on the number 3 gives "expected a text, found 3". A text is cut to an excerpt,
// but a map or list that prints longer than longestQuote is named by its kind only, as a piece of
// one would tell little.
[[noreturn]] void refuseAsNot(const Value& value, const char* wanted) {
    std::string found = value.toString();
    if (value.is(Value::Kind::Text)) found = '"' + excerpt(found) + '"';
    if (found.size() > longestQuote && value.is(Value::Kind::Map)) found = "a map";
    if (found.size() > longestQuote && value.is(Value::Kind::List)) found = "a list";
    value.refuse(fmt::format("expected {}, found {}", wanted, found));
}

template <class Items, class Show> std::string joined(const Items& items, Show show) {
    std::string result;
    const char* separator = "";
    for (const auto& item : items) result.append(std::exchange(separator, ", ")).append(show(item));
    return result;
}

// A null target fails all three casts, so an empty reference reads "nothing".
std::string nameOf(const Referable* target) {
    if (const auto* object = dynamic_cast<const Object*>(target)) return object->name;
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->name();
    if (const auto* asset = dynamic_cast<const Asset*>(target)) return asset->name;
    return "nothing";
}

// An empty list has depth 1. For [1, [2]] the items have depths 0 and 1, so the result is 2.
template <class Items, class Inner> int depthOf(const Items& items, Inner inner) {
    int deepest = 0;
    for (const auto& item : items) deepest = std::max(deepest, inner(item).depth());
    return 1 + deepest;
}

}  // namespace

std::string excerpt(std::string_view text, std::size_t around) {
    if (text.size() <= longestQuote) return std::string(text);
    // Centres the window on `around`, then pushes it back inside the text. With 200 bytes of
    // ASCII, 100 gives bytes 70 to 130 with dots on both sides; 190 would start at 160 but is held
    // to 140, so the quote runs to the end and has dots only in front.
    std::size_t start = std::min(around > longestQuote / 2 ? around - longestQuote / 2 : 0, text.size() - longestQuote);
    std::size_t end = start + longestQuote;
    // Whole letters only, so that the quote stays valid UTF-8.
    start = letterFrom(text, start);
    end = letterFrom(text, end);
    return (start > 0 ? "..." : "") + std::string(text.substr(start, end - start)) + (end < text.size() ? "..." : "");
}

BadValue::BadValue(Origin origin, const std::string& reason) : std::runtime_error(located(origin, reason)) {}

Value::Value(bool flag) : kind_(Kind::Bool), number_(flag ? 1 : 0) {}
Value::Value(int number) : kind_(Kind::Number), number_(number) {}
Value::Value(double number) : kind_(Kind::Number), number_(number) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string text) : kind_(Kind::Text), contents_(std::make_shared<std::string>(std::move(text))) {}
// Members are initialised in the order of their declaration, depth_ before contents_, so the items
// are measured before they are moved away. The map constructor relies on the same order.
Value::Value(List items)
    : kind_(Kind::List),
      depth_(depthOf(items, [](const Value& item) -> const Value& { return item; })),
      contents_(std::make_shared<List>(std::move(items))) {}
Value::Value(Map entries)
    : kind_(Kind::Map),
      depth_(depthOf(entries, [](const auto& entry) -> const Value& { return entry.second; })),
      contents_(std::make_shared<Map>(std::move(entries))) {}
Value::Value(const AnyRef& reference) : kind_(Kind::Reference), contents_(std::make_shared<AnyRef>(reference)) {}

bool Value::flag() const {
    if (!is(Kind::Bool)) refuseAsNot(*this, "true or false");
    return number_ != 0;
}

double Value::number() const {
    if (!is(Kind::Number)) refuseAsNot(*this, "a number");
    return number_;
}

int Value::integer() const {
    // A cast from a double outside int's range is undefined, so the range is checked first: 2.5,
    // 3e9, infinities and NaN are all refused. Other kinds may pass this test with their 0 or 1,
    // which is why the kind is checked as well.
    const bool whole = number_ == std::floor(number_) && number_ >= std::numeric_limits<int>::min() &&
                       number_ <= std::numeric_limits<int>::max();
    if (!is(Kind::Number) || !whole) refuseAsNot(*this, "a whole number");
    return static_cast<int>(number_);
}

// The cast is unchecked and holds only because the constructors set kind_ and contents_ together.
// The reference lives as long as some copy of this value shares the contents.
const std::string& Value::text() const {
    if (!is(Kind::Text)) refuseAsNot(*this, "a text");
    return *static_cast<const std::string*>(contents_.get());
}

const Value::List& Value::list() const {
    if (!is(Kind::List)) refuseAsNot(*this, "a list");
    return *static_cast<const List*>(contents_.get());
}

const Value::Map& Value::map() const {
    if (!is(Kind::Map)) refuseAsNot(*this, "a map");
    return *static_cast<const Map*>(contents_.get());
}

const AnyRef& Value::reference() const {
    if (!is(Kind::Reference)) refuseAsNot(*this, "a reference");
    return *static_cast<const AnyRef*>(contents_.get());
}

Value::List Value::oneOrMany() const {
    if (is(Kind::List)) return list();
    return is(Kind::Nothing) ? List() : List(1, *this);
}

// A linear search in written order, so the first of two equal keys wins. On anything but a map,
// map() throws instead of null being returned.
const Value* Value::find(std::string_view key) const {
    for (const auto& [name, value] : map()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Value& Value::at(std::string_view key) const {
    const Value* value = find(key);
    if (!value) refuse(fmt::format("the key {} is missing", key));
    return *value;
}

void Value::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : map()) {
        if (std::find(keys.begin(), keys.end(), name) != keys.end()) continue;
        // The unknown entry's own origin gives the more exact line; the map's serves when the
        // entry has none.
        const std::string known = joined(keys, [](std::string_view key) { return key; });
        (value.origin_.file ? value : *this).refuse(fmt::format("unknown key {}; known are {}", excerpt(name), known));
    }
}

std::string Value::toString() const {
    switch (kind_) {
        case Kind::Nothing: break;
        case Kind::Bool: return flag() ? "true" : "false";
        case Kind::Number: return fmt::format("{}", number_ + 0.0);  // The sum turns -0 into 0.
        case Kind::Text: return text();
        case Kind::List: return '[' + joined(list(), [](const Value& item) { return item.toString(); }) + ']';
        case Kind::Map:
            return '{' + joined(map(), [](const auto& entry) { return entry.first + ": " + entry.second.toString(); }) +
                   '}';
        case Kind::Reference: return nameOf(reference().target());
    }
    return "nothing";
}

// The copy shares the contents, and only the outer value gets the new origin; items inside keep
// theirs.
Value Value::withOrigin(Origin origin) const {
    Value result = *this;
    result.origin_ = origin;
    return result;
}

void Value::refuse(const std::string& reason) const { throw BadValue(origin_, reason); }

}  // namespace quendral
