// The `$name` and `$(expression)` of the world files, parsed into closures.
#include "platform/loading/expression.hpp"

#include <fmt/core.h>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <unordered_map>

#include "platform/loading/arithmetic.hpp"
#include "platform/loading/blame.hpp"
#include "platform/loading/limits.hpp"
#include "platform/loading/substitution.hpp"

namespace quendral {
namespace {

using Expression = std::function<Value(Variables&)>;
using Expressions = std::vector<Expression>;

struct Comparison {
    std::string_view sign;
    bool (*holds)(const Value&, const Value&);
};

// Tried from top to bottom, so the longer signs must come first. With "<" before "<=", `a <= b`
// would lose its "<" and then fail at "= b".
constexpr Comparison comparisons[] = {
    {"==", sameValue},
    {"!=", [](const Value& a, const Value& b) { return !sameValue(a, b); }},
    {"<=", [](const Value& a, const Value& b) { return a.number() <= b.number(); }},
    {">=", [](const Value& a, const Value& b) { return a.number() >= b.number(); }},
    {"<", [](const Value& a, const Value& b) { return a.number() < b.number(); }},
    {">", [](const Value& a, const Value& b) { return a.number() > b.number(); }},
};

// The cast is needed because std::isalpha is undefined for negative char values, which bytes
// outside ASCII can be.
bool startsWord(char letter) { return letter == '_' || std::isalpha(static_cast<unsigned char>(letter)); }
bool continuesWord(char letter) { return letter == '_' || std::isalnum(static_cast<unsigned char>(letter)); }

Expression constant(Value value) {
    return [value = std::move(value)](Variables&) { return value; };
}

// The name is looked up when the expression is worked out, not when it is parsed, so one parsed
// text serves any set of variables.
Expression variable(std::string name) {
    return [name = std::move(name)](Variables& variables) { return variables.get(name); };
}

Expression calculation(char sign, Expression left, Expression right) {
    return [sign, left = std::move(left), right = std::move(right)](Variables& variables) {
        return calculate(sign, left(variables), right(variables));
    };
}

Value::List evaluateAll(const Expressions& expressions, Variables& variables) {
    Value::List values;
    values.reserve(expressions.size());
    for (const Expression& expression : expressions) values.push_back(expression(variables));
    return values;
}

// A recursive descent parser with one method per strength of binding, from choice(), the loosest,
// down to primary(). Each method takes its part off the front of `rest_` and returns a closure
// that owns its pieces, so the closures outlive both the parser and the text. The text itself must
// outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    Expression wholeText() {
        Expressions pieces;
        while (!rest_.empty()) pieces.push_back(piece());
        // A lone piece is returned as it is and keeps its type: "$n" can give a number, while
        // "box$n" gives a text.
        if (pieces.size() == 1) return pieces.front();
        return [pieces](Variables& variables) {
            std::string text;
            for (const Expression& piece : pieces) {
                text += spelling(piece(variables));
                // Checked after each piece, so an oversized text is refused before the rest is
                // added to it.
                limitLength(text, longestText, "a text");
            }
            return Value(std::move(text));
        };
    }

    /// How far into that text it has read.
    std::size_t reached(std::string_view text) const { return text.size() - rest_.size(); }
    /// How deep working it out goes.
    int deepest() const { return deepest_; }

private:
    /// Counts levels of nesting for as long as it lives.
    class Deeper {
    public:
        explicit Deeper(Parser& parser, int levels = 1) : parser_(parser) { more(levels); }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;
        // Gives back exactly the levels it added. `deepest_` keeps the maximum, which evaluate()
        // needs later.
        ~Deeper() { parser_.depth_ -= levels_; }

        void more(int levels = 1) {
            levels_ += levels;
            parser_.depth_ += levels;
            parser_.deepest_ = std::max(parser_.deepest_, parser_.depth_);
            // Both reading and working out go down the tree, so a deep one would run out of stack.
            if (parser_.depth_ > deepestNesting) {
                throw BadValue({}, fmt::format("an expression is more than {} levels deep", deepestNesting));
            }
        }

    private:
        Parser& parser_;
        int levels_ = 0;
    };

    Expression piece() {
        // Plain text runs to the next "$", or to the end if there is none, as take() stops at the
        // end.
        if (next() != '$') return constant(take(rest_.find('$')));
        rest_.remove_prefix(1);
        // Just the name is read: "$a.b" is the variable `a` followed by the text ".b". Selecting a
        // member takes "$(a.b)".
        if (startsWord(next())) return variable(word());
        // This goes straight to primary(), which stops right after the closing bracket. By way of
        // selection(), the search for "." or "[" would swallow the space in "$(a) b".
        if (next() == '(') return primary();
        // "$$" gives one "$", so "$$x" reads as the text "$x". A "$" before anything else, such as
        // a space, stands for itself.
        if (next() == '$') rest_.remove_prefix(1);
        return constant("$");
    }

    // Brackets, list items, arguments and indexes come through here, so each of them costs a
    // level. Only the chosen branch is worked out, and `a ? b : c ? d : e` groups to the right.
    Expression choice() {
        const Deeper deeper(*this);
        Expression condition = either();
        if (!accept("?")) return condition;
        Expression yes = choice();
        expect(":");
        return [condition, yes, no = choice()](Variables& v) { return isTrue(condition(v)) ? yes(v) : no(v); };
    }

    // Gives one of the operands, not a flag: `0 or 5` is 5, and `3 or x` is 3 without looking up
    // `x`.
    Expression either() {
        Expression left = both();
        if (!accept("or")) return left;
        const Deeper deeper(*this);
        return [left, right = either()](Variables& variables) {
            const Value first = left(variables);
            return isTrue(first) ? first : right(variables);
        };
    }

    // Like either(), it gives an operand: `2 and 5` is 5, and `0 and x` is 0 without looking up
    // `x`.
    Expression both() {
        Expression left = negation();
        if (!accept("and")) return left;
        const Deeper deeper(*this);
        return [left, right = both()](Variables& variables) {
            const Value first = left(variables);
            return isTrue(first) ? right(variables) : first;
        };
    }

    // Binds more loosely than a comparison, so `not a == b` means `not (a == b)`.
    Expression negation() {
        if (!accept("not")) return comparison();
        const Deeper deeper(*this);
        return [operand = negation()](Variables& variables) { return Value(!isTrue(operand(variables))); };
    }

    // Takes one comparison at most. In `$(1 < 2 < 3)` the second "<" is left over, and primary()
    // refuses it where it expects ")".
    Expression comparison() {
        Expression left = sum();
        for (const Comparison& row : comparisons) {
            if (!accept(row.sign)) continue;
            return [left, right = sum(), holds = row.holds](Variables& v) { return Value(holds(left(v), right(v))); };
        }
        return left;
    }

    // Each further term holds those before it, so a long chain is as deep as a nested one.
    Expression sum() {
        Expression left = product();
        // The chain starts at no levels, so a single term costs nothing and `1 + 2 + 3` costs two.
        // Terms group to the left: `7 - 2 - 1` is `(7 - 2) - 1`, which is 4.
        for (Deeper chain(*this, 0); const char sign = acceptSign("+-"); chain.more()) {
            left = calculation(sign, std::move(left), product());
        }
        return left;
    }

    Expression product() {
        Expression left = signedTerm();
        for (Deeper chain(*this, 0); const char sign = acceptSign("*/%"); chain.more()) {
            left = calculation(sign, std::move(left), signedTerm());
        }
        return left;
    }

    Expression signedTerm() {
        const char sign = acceptSign("+-");
        if (!sign) return selection(primary());
        const Deeper deeper(*this);
        // A sign becomes a calculation from zero: `-x` is `0 - x`, and `- -3` is `0 - (0 - 3)`. It
        // applies after any selection, so `-a.x` negates the member.
        return calculation(sign, constant(0), signedTerm());
    }

    // Wraps what it has so far and calls itself, so `a.b[0]` reads from left to right. Each
    // `deeper` lives through that call, and every further step counts as one level more.
    Expression selection(Expression whole) {
        if (accept(".")) {
            const Deeper deeper(*this);
            return selection([whole, name = word()](Variables& v) { return memberOf(whole(v), name); });
        }
        if (!accept("[")) return whole;
        const Deeper deeper(*this);
        Expression index = choice();
        expect("]");
        return selection([whole, index](Variables& v) { return itemOf(whole(v), index(v)); });
    }

    Expression primary() {
        if (accept("(")) {
            Expression inner = choice();
            expect(")");
            return inner;
        }
        if (accept("[")) return [items = listUpTo("]")](Variables& v) { return Value(evaluateAll(items, v)); };
        if (const char quote = acceptSign("'\"")) {
            // The text runs to the next quote of the same kind, with no escapes, so a text holding
            // one kind of quote goes within the other. If the closing quote is missing, this takes
            // all that is left and expect() refuses at the end.
            const std::string text = take(rest_.find(quote));
            expect({&quote, 1});
            return constant(text);
        }
        // These words are tried before names. As accept() wants a whole word, `trueish` is still a
        // variable.
        if (accept("true")) return constant(true);
        if (accept("false")) return constant(false);
        if (accept("null")) return constant({});
        if (!startsWord(next())) return constant(number());
        const std::string name = word();
        return accept("(") ? call(name) : variable(name);
    }

    // The name and the number of arguments are checked while parsing, so a wrong call is refused
    // even in a branch that would not be worked out. The closure holds the pointer and stays in
    // `known`, so the Function must live as long as the program.
    Expression call(const std::string& name) {
        const Function* function = findFunction(name);
        if (!function) throw BadValue({}, "there is no function '" + excerpt(name) + "'");
        const Expressions arguments = listUpTo(")");
        if (function->arguments < 0 ? arguments.empty() : std::ssize(arguments) != function->arguments) {
            throw BadValue({}, "wrong number of arguments for '" + excerpt(name) + "'");
        }
        return [function, arguments](Variables& v) { return function->apply(evaluateAll(arguments, v)); };
    }

    // The opening sign is already taken. An empty list is allowed, but after a comma another item
    // must follow, so `[1, ]` is refused.
    Expressions listUpTo(std::string_view end) {
        Expressions items;
        if (accept(end)) return items;
        do {
            items.push_back(choice());
        } while (accept(","));
        expect(end);
        return items;
    }

    double number() {
        double value = 0;
        // std::from_chars skips no spaces; the accept() calls in primary() have done so by now. A
        // number too large for a double also ends in the refusal.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) missing("a value");
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    std::string word() {
        if (!startsWord(next())) missing("a name");
        std::size_t length = 1;
        while (continuesWord(next(length))) ++length;
        return take(length);
    }

    // Past the end it gives '\0', which is no letter, digit or sign, so callers can look ahead
    // without checking the length.
    char next(std::size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }

    std::string take(std::size_t length) {
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(text.size());
        return text;
    }

    // Skips spaces even when the token does not follow. A token that is a word must also end
    // there, so "or" is not found in `order`. The token must not be empty.
    bool accept(std::string_view token) {
        while (std::isspace(static_cast<unsigned char>(next()))) rest_.remove_prefix(1);
        if (!rest_.starts_with(token) || (startsWord(token[0]) && continuesWord(next(token.size())))) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    char acceptSign(std::string_view signs) {
        for (const char sign : signs) {
            if (accept({&sign, 1})) return sign;
        }
        return '\0';
    }

    void expect(std::string_view token) {
        if (!accept(token)) missing("'" + std::string(token) + "'");
    }

    // Thrown without an origin, as the parser does not know where its text stands; evaluate() adds
    // that.
    [[noreturn]] void missing(const std::string& what) const {
        const std::string place = rest_.empty()
                                      ? "at the end (quote an expression that holds a comma, colon or bracket)"
                                      : "before '" + excerpt(rest_) + "'";
        throw BadValue({}, "expected " + what + " " + place);
    }

    std::string_view rest_;
    int depth_ = 0;
    int deepest_ = 0;
};

struct Parsed {
    Expression workOut;
    int depth = 0;
};

/// Where it could read no further is left in `reached`.
const Parsed& parsed(const std::string& text, std::size_t& reached) {
    // References into an unordered_map stay valid when it grows, so the result can still be used
    // if working it out parses further texts. Failures are not kept: a bad text is parsed and
    // refused each time.
    static std::unordered_map<std::string, Parsed> known;
    if (const auto found = known.find(text); found != known.end()) return found->second;
    Parser parser(text);
    try {
        Expression workOut = parser.wholeText();
        return known.emplace(text, Parsed{std::move(workOut), parser.deepest()}).first->second;
    } catch (const BadValue&) {
        reached = parser.reached(text);
        throw;
    }
}

}  // namespace

Value evaluate(const std::string& text, Origin origin, Variables& variables) {
    std::size_t reached = 0;
    try {
        const Parsed& expression = parsed(text, reached);
        // Reserves the whole depth of the expression before the closures recurse. With 198 levels
        // open, one of depth 3 would make 201 and is refused; with 197 it passes. A plain text has
        // depth 0 and still counts as one level.
        const Nesting nesting(origin, std::max(1, expression.depth));
        const Value result = expression.workOut(variables);
        Tally::add(result, origin);
        limitDepth(result, origin);
        // A value that already knows its file keeps that origin, so a later mistake points to
        // where it was written and not to where it was used.
        return result.origin().file ? result : result.withOrigin(origin);
    } catch (const BadValue& error) {
        // `reached` marks where parsing stopped. It is still 0 when the text parsed and the
        // failure came from working it out.
        const Site site{excerpt(text, reached), origin};
        blame(error, origin, &site);
    }
}

}  // namespace quendral
