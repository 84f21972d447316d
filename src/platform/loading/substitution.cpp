// Fills in what a world file leaves to be worked out: `$`, `if`, and `each` with `do`.
#include "platform/loading/substitution.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/loading/arithmetic.hpp"
#include "platform/loading/expression.hpp"
#include "platform/loading/limits.hpp"

namespace quendral {
namespace {

using Kind = Value::Kind;

constexpr int mostRounds = 100000;

bool hasDollar(const std::string& text) { return text.find('$') != std::string::npos; }

/// Whether it is a map that stands for any number of items.
bool isGroup(const Value& value) {
    return value.is(Kind::Map) && (value.find("each") || (value.find("if") && value.find("do")));
}

bool conditionHolds(const Value& map, Variables& variables) {
    const Value* condition = map.find("if");
    if (!condition) return true;
    if (condition->is(Kind::Text) && !hasDollar(condition->text())) {
        condition->refuse("a condition is written $name or $(expression)");
    }
    return isTrue(substitute(*condition, variables));
}

// `let` is defined anew each round, before `do`, so its formulas can use the round's own index and
// item.
void appendRound(const Value& group, Variables& round, Value::List& items) {
    round.defineLet(group);
    Value::List made = substitute(group.at("do"), round).oneOrMany();
    Tally::add(std::ssize(made), group.origin());
    for (Value& item : made) items.push_back(std::move(item));
}

// With `as`, the whole item goes by that name. Without it, the keys of a map become variables, so
// {x: 1, y: 2} gives `x` and `y`, and anything else is called `item`. They are set after the
// index, so a key named `i` hides the counter.
void nameItem(const Value& item, const Value* name, Variables& round) {
    if (name || !item.is(Kind::Map)) return round.set(name ? std::string_view(name->text()) : "item", item);
    for (const auto& [key, value] : item.map()) round.set(key, value);
}

Value unrolled(const Value& group, Variables& variables) {
    group.allowKeys({"each", "do", "index", "as", "let", "if"});
    const Value* each = group.find("each");
    const Value* index = group.find("index");
    const Value source = each ? substitute(*each, variables) : Value(1);
    if (source.is(Kind::Nothing)) return {};
    const bool counted = source.is(Kind::Number);
    const int rounds = counted ? source.integer() : static_cast<int>(source.list().size());
    if (rounds < 0 || rounds > mostRounds) source.refuse("cannot repeat " + std::to_string(rounds) + " times");

    Value::List items;
    // A count of 3 runs with 0, 1 and 2 as the index and has no item; a list gives both. Without
    // `each` there is one round and no index. Each round has its own scope, so its names end with
    // it.
    for (int i = 0; i < rounds; ++i) {
        Variables round(&variables);
        if (each) round.set(index ? std::string_view(index->text()) : "i", i);
        if (!counted) nameItem(source.list()[i], group.find("as"), round);
        appendRound(group, round, items);
    }
    Value made = Value(std::move(items)).withOrigin(group.origin());
    limitDepth(made, group.origin());
    return made;
}

/// Empty when the value stays as it is.
std::optional<Value> changed(const Value& value, Variables& variables);

// Copies only once something changes: in [1, $a, 2] with a = 5, the 1 is copied on reaching $a,
// then 5 and 2 are added. An empty result tells the caller to keep the list as it is.
std::optional<Value> changedList(const Value& list, Variables& variables) {
    const Value::List& written = list.list();
    std::optional<Value::List> items;
    for (auto item = written.begin(); item != written.end(); ++item) {
        std::optional<Value> result = changed(*item, variables);
        if (result && !items) {
            items.emplace().reserve(written.size());
            items->assign(written.begin(), item);
        }
        if (!result) {
            if (items) items->push_back(*item);
        } else if (result->is(Kind::List) && isGroup(*item)) {
            // Only a group's items are spliced in; a list from a variable stays one item. With a =
            // [1, 2], [$a, 9] gives [[1, 2], 9], whereas a group that makes 1 and 2 gives [1, 2,
            // 9].
            items->insert(items->end(), result->list().begin(), result->list().end());
        } else if (!result->is(Kind::Nothing)) {
            items->push_back(std::move(*result));
        }
    }
    if (!items) return {};
    Tally::add(std::ssize(*items), list.origin());
    Value made = Value(std::move(*items)).withOrigin(list.origin());
    limitDepth(made, list.origin());
    return made;
}

std::optional<Value> changedMap(const Value& map, Variables& variables) {
    const Value::Map& written = map.map();
    std::optional<Value::Map> entries;
    for (auto entry = written.begin(); entry != written.end(); ++entry) {
        const auto& [key, value] = *entry;
        // The condition held, or `changed` would not have come here, so `if` is taken out by
        // treating it as worked out to nothing.
        std::optional<Value> result = key == "if" ? Value() : changed(value, variables);
        if ((result || hasDollar(key)) && !entries) {
            entries.emplace().reserve(written.size());
            entries->assign(written.begin(), entry);
        }
        // Only what works out to nothing is left out. A nothing that is written plainly counts as
        // unchanged and stays, so it can still override a key in `merged`.
        if (!entries || (result && result->is(Kind::Nothing))) continue;
        const Value& kept = result ? *result : value;
        if (!hasDollar(key)) {
            entries->emplace_back(key, kept);
        } else if (const Value name = evaluate(key, value.origin(), variables); !name.is(Kind::Nothing)) {
            entries->emplace_back(spelling(name), kept);
        }
    }
    if (!entries) return {};
    Tally::add(std::ssize(*entries), map.origin());
    Value made = Value(std::move(*entries)).withOrigin(map.origin());
    limitDepth(made, map.origin());
    return made;
}

std::optional<Value> changed(const Value& value, Variables& variables) {
    if (value.is(Kind::Text) && hasDollar(value.text())) return evaluate(value.text(), value.origin(), variables);
    if (!value.is(Kind::List) && !value.is(Kind::Map)) return {};
    const Nesting nesting(value.origin());
    if (value.is(Kind::List)) return changedList(value, variables);
    // A failed condition gives nothing, unlike the empty optional for no change. It is tested
    // before the contents, so formulas in a dropped branch are not worked out. A group's `if` is
    // tested once, ahead of the rounds, and cannot see their index.
    if (!conditionHolds(value, variables)) return Value();
    return isGroup(value) ? unrolled(value, variables) : changedMap(value, variables);
}

}  // namespace

// `newest_` gives the place of the latest variable of a name, and `hidden` leads back to the one
// before: a second `a` at place 3 over one at 0 makes 3 the newest, with 0 hidden. Places, unlike
// pointers, stay good as the vector grows.
void Variables::add(Variable variable) {
    const auto [newest, isNew] = newest_.try_emplace(variable.name, std::ssize(variables_));
    if (!isNew) variable.hidden = std::exchange(newest->second, std::ssize(variables_));
    variables_.push_back(std::move(variable));
}

void Variables::set(std::string_view name, Value value) { add({name, std::move(value)}); }

// Keeps the address of the formula, which must live until it is worked out on first use. That
// delay lets the formulas of a `let` use one another in any order.
void Variables::define(std::string_view name, const Value& formula) { add({name, {}, &formula}); }

void Variables::defineLet(const Value& holder) {
    const Value* let = holder.find("let");
    if (!let) return;
    for (const auto& [name, formula] : let->map()) define(name, formula);
}

// Searches from the innermost scope outwards, and within one from the newest variable back. With a
// = $b and b = $a, asking for `a` works out `b`, which meets `a` still being worked out; with none
// hidden beneath or further out, it is refused as circular.
Value Variables::get(std::string_view name) {
    bool circular = false;
    for (Variables* level = this; level; level = level->outer_) {
        const auto newest = level->newest_.find(name);
        for (std::ptrdiff_t at = newest == level->newest_.end() ? -1 : newest->second; at >= 0;) {
            Variable& found = level->variables_[at];
            // Within its own formula a name means the variable that it hides.
            if (found.beingWorkedOut) {
                circular = true;
                at = found.hidden;
                continue;
            }
            if (found.formula) {
                found.beingWorkedOut = true;
                // Worked out in the scope that defined it, so names of an inner round do not leak
                // in, and its value is then kept. Nothing may be added to that scope meanwhile, as
                // `found` refers into its vector.
                found.value = substitute(*found.formula, *level);
                found.formula = nullptr;
                found.beingWorkedOut = false;
            }
            return found.value;
        }
    }
    const std::string quoted = "'" + excerpt(name) + "'";
    throw BadValue({}, circular ? quoted + " depends on itself" : "there is no variable " + quoted);
}

Value substitute(const Value& value, Variables& variables) {
    const Tally tally;
    return changed(value, variables).value_or(value);
}

KeyPlaces placesOf(const Value::Map& map) {
    KeyPlaces places;
    for (std::size_t place = 0; place < map.size(); ++place) places.emplace(map[place].first, place);
    return places;
}

// Maps are merged key by key: {mass: 1, drag: 2} under {mass: 5} gives mass 5 and drag 2. Lists
// and single values are replaced whole. A patch of nothing leaves a map alone, yet replaces any
// other value. New keys go at the end.
Value merged(const Value& base, const Value& patch) {
    if (base.is(Kind::Map) && patch.is(Kind::Nothing)) return base;
    if (!base.is(Kind::Map) || !patch.is(Kind::Map)) return patch;
    Value::Map entries;
    entries.reserve(base.map().size() + patch.map().size());
    entries = base.map();
    KeyPlaces places = placesOf(base.map());
    for (const auto& entry : patch.map()) {
        const auto [place, isNew] = places.try_emplace(entry.first, entries.size());
        if (isNew) {
            entries.push_back(entry);
        } else {
            entries[place->second].second = merged(entries[place->second].second, entry.second);
        }
    }
    return Value(std::move(entries)).withOrigin(base.origin());
}

Value without(const Value& map, std::string_view key) {
    Value::Map entries = map.map();
    std::erase_if(entries, [key](const auto& entry) { return entry.first == key; });
    return Value(std::move(entries)).withOrigin(map.origin());
}

}  // namespace quendral
