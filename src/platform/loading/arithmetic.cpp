// What the operators and functions of expressions do to values.
#include "platform/loading/arithmetic.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/loading/limits.hpp"

namespace quendral {
namespace {

using Kind = Value::Kind;
using Arguments = const Value::List&;

// Multiplying by it turns degrees into radians, and dividing turns them back; expressions deal in
// degrees.
constexpr double degree = std::numbers::pi / 180;

// Catches what floating point lets through: a division by zero, the root of a negative number or
// an overflow ends in an error instead of a value.
Value finite(double number) {
    if (!std::isfinite(number)) throw BadValue({}, "the result is not a finite number");
    return number;
}

double calculateNumbers(char sign, double left, double right) {
    switch (sign) {
        case '+': return left + right;
        case '-': return left - right;
        case '*': return left * right;
        case '/': return left / right;
        // The remainder, for any other sign. It takes the sign of the divisor, so -1 by 3 gives 2
        // and 5 by -3 gives -1. A divisor of 0 gives no number, which `finite` refuses.
        default: return left - right * std::floor(left / right);
    }
}

// Needs a list on at least one side. A side that is no list is paired with each item of the other,
// so [1, 2] * 3 gives [3, 6]; two lists go item by item and must be equally long.
Value calculateVectors(char sign, const Value& left, const Value& right) {
    const std::size_t size = (left.is(Kind::List) ? left : right).list().size();
    const auto part = [size](const Value& side, std::size_t index) -> const Value& {
        if (!side.is(Kind::List)) return side;
        if (side.list().size() != size) throw BadValue({}, "the vectors differ in length");
        return side.list()[index];
    };
    Tally::add(static_cast<std::int64_t>(size), {});
    Value::List result;
    result.reserve(size);
    // Going back through `calculate` lets items be lists or texts themselves: [1, 2] + "a" gives
    // ["1a", "2a"].
    for (std::size_t i = 0; i < size; ++i) result.push_back(calculate(sign, part(left, i), part(right, i)));
    return result;
}

// Finds the largest item after multiplying by `sign`, so -1 finds the smallest: 3, 1, 2 become -3,
// -1, -2, and the answer is 1. A single argument is taken as the list to search; the item itself
// is returned, not its product.
Value extreme(Arguments arguments, double sign) {
    const Value::List candidates = arguments.size() == 1 ? arguments[0].oneOrMany() : arguments;
    if (candidates.empty()) throw BadValue({}, "the list is empty");
    return *std::ranges::max_element(candidates, {}, [sign](const Value& item) { return sign * item.number(); });
}

Value length(Arguments arguments) {
    double sum = 0;
    for (const Value& part : arguments[0].oneOrMany()) sum += part.number() * part.number();
    return std::sqrt(sum);
}

/// How many items a list made of them holds.
std::int64_t itemsIn(const Value& value) {
    // Has to agree with `oneOrMany`, because `join` reserves and counts by this number before it
    // copies.
    return value.is(Kind::List) ? std::ssize(value.list()) : value.is(Kind::Nothing) ? 0 : 1;
}

// What an expression makes on its way counts as much as what it gives, and is counted before it is made.
Value reverse(Arguments arguments) {
    Tally::add(itemsIn(arguments[0]), {});
    Value::List items = arguments[0].oneOrMany();
    std::ranges::reverse(items);
    return items;
}

// Opens lists by one level only: [1, [2, 3]] and 4 give [1, [2, 3], 4]. Arguments that are nothing
// add no item.
Value join(Arguments arguments) {
    std::int64_t total = 0;
    for (const Value& argument : arguments) total += itemsIn(argument);
    Tally::add(total, {});
    Value::List items;
    items.reserve(static_cast<std::size_t>(total));
    for (const Value& argument : arguments) {
        for (const Value& item : argument.oneOrMany()) items.push_back(item);
    }
    return items;
}

Value noise(Arguments arguments) {
    // Adding zero turns a negative zero into the plain one.
    std::uint64_t bits = std::bit_cast<std::uint64_t>(arguments[0].number() + 0.0) + 0x9e3779b97f4a7c15U;
    // Each round folds high bits into low ones and multiplies, wrapping at 64 bits, so that close
    // inputs give unrelated results. Nothing random is involved: the same number gives the same
    // noise every time.
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111ebU;
    // Keeps the upper 53 bits, which a double holds exactly, and scales them to run from 0 up to
    // but not including 1.
    return std::ldexp(static_cast<double>((bits ^ bits >> 31) >> 11), -53);
}

// The number is how many arguments a function takes, with -1 for those that go through however
// many they get. The others read `a[0]` and `a[1]` unchecked, so the count must be compared before
// the call.
constexpr Function functions[] = {
    {"sin", 1, [](Arguments a) { return finite(std::sin(a[0].number() * degree)); }},
    {"cos", 1, [](Arguments a) { return finite(std::cos(a[0].number() * degree)); }},
    {"atan2", 2, [](Arguments a) { return finite(std::atan2(a[0].number(), a[1].number()) / degree); }},
    {"sqrt", 1, [](Arguments a) { return finite(std::sqrt(a[0].number())); }},
    {"abs", 1, [](Arguments a) { return finite(std::abs(a[0].number())); }},
    {"floor", 1, [](Arguments a) { return finite(std::floor(a[0].number())); }},
    {"min", -1, [](Arguments a) { return extreme(a, -1); }},
    {"max", -1, [](Arguments a) { return extreme(a, 1); }},
    {"length", 1, length},
    {"count", 1, [](Arguments a) { return Value(static_cast<int>(a[0].oneOrMany().size())); }},
    {"vec", 3, [](Arguments a) { return Value(a); }},
    {"reverse", 1, reverse},
    {"join", -1, join},
    {"noise", 1, noise},
};

}  // namespace

// Zero and empty texts and lists are false, but the text "0" and the list [0] are true. A map is
// true even when it is empty.
bool isTrue(const Value& value) {
    switch (value.kind()) {
        case Kind::Nothing: return false;
        case Kind::Bool: return value.flag();
        case Kind::Number: return value.number() != 0;
        case Kind::Text: return !value.text().empty();
        case Kind::List: return !value.list().empty();
        default: return true;
    }
}

std::string spelling(const Value& value) {
    if (value.is(Kind::Bool)) return value.flag() ? "true" : "false";
    if (!value.is(Kind::Number)) return value.text();
    char digits[32];
    // Twelve digits hide the rounding of binary fractions: 0.1 + 0.2 is spelled 0.3. Adding zero
    // keeps "-0" from appearing, and the longest spelling, such as -1.23456789012e-308, fits well
    // within the buffer.
    const auto end = std::to_chars(digits, std::end(digits), value.number() + 0.0, std::chars_format::general, 12).ptr;
    return {digits, end};
}

Value calculate(char sign, const Value& left, const Value& right) {
    // Lists go first, so that a text added to a list joins each of its items instead of the list
    // as a whole.
    if (left.is(Kind::List) || right.is(Kind::List)) return calculateVectors(sign, left, right);
    // One text is enough to make + join: 1 + "px" gives "1px". With other signs, both sides are
    // read as numbers.
    if (sign == '+' && (left.is(Kind::Text) || right.is(Kind::Text))) {
        Value text = spelling(left) + spelling(right);
        Tally::add(text, {});
        return text;
    }
    return finite(calculateNumbers(sign, left.number(), right.number()));
}

// Values of different kinds are never the same, so 1 differs from "1". Numbers are compared
// exactly: 0.1 + 0.2 is not 0.3, although `spelling` writes both alike. Lists must match in length
// and, item by item, by these same rules.
bool sameValue(const Value& left, const Value& right) {
    if (left.kind() != right.kind()) return false;
    switch (left.kind()) {
        case Kind::Number: return left.number() == right.number();
        case Kind::Text: return left.text() == right.text();
        case Kind::List: return std::ranges::equal(left.list(), right.list(), sameValue);
        default: return left.toString() == right.toString();
    }
}

Value memberOf(const Value& whole, const std::string& name) {
    if (whole.is(Kind::Map)) {
        const Value* member = whole.find(name);
        // A member that a map lacks is no error but a default `Value`.
        return member ? *member : Value();
    }
    // The length is tested because `find` would also accept an empty name, at 0, and "yz", at 1.
    const auto axis = name.size() == 1 ? std::string_view("xyzw").find(name) : std::string_view::npos;
    if (axis == std::string_view::npos) {
        throw BadValue({}, excerpt(whole.toString()) + " has no '" + excerpt(name) + "'");
    }
    // One number stands for a vector with that number all round.
    return whole.is(Kind::Number) ? whole : itemOf(whole, static_cast<int>(axis));
}

Value itemOf(const Value& whole, const Value& index) {
    // A map is asked by the spelling of the index, so the number 1 finds the member named "1".
    if (whole.is(Kind::Map)) return memberOf(whole, spelling(index));
    const int position = index.integer();
    if (position < 0 || position >= std::ssize(whole.list())) {
        throw BadValue({}, excerpt(whole.toString()) + " has no item " + std::to_string(position));
    }
    return whole.list()[position];
}

// Gives a pointer into the constant table, valid for the whole run, or null for an unknown name.
// Names must match exactly, case included.
const Function* findFunction(std::string_view name) {
    const auto found = std::ranges::find(functions, name, &Function::name);
    return found == std::end(functions) ? nullptr : found;
}

}  // namespace quendral
