// Reads YAML into values that know their file and line.
#include "platform/loading/yaml.hpp"

#include <fmt/core.h>
#include <libfyaml.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "platform/loading/limits.hpp"

namespace quendral {
namespace {

// An alias costs nothing here, but whatever walks the values later walks each copy.
constexpr std::int64_t mostValues = 1'000'000;

// Origins hold a bare pointer to the name, so names are kept until the program ends. A std::set
// never moves its elements, and the same name gives the same pointer each time.
const std::string* keepFileName(const std::string& name) {
    static std::set<std::string> names;
    return &*names.insert(name).first;
}

/// Lives as long as the token.
std::string_view tokenView(fy_token* token) {
    std::size_t length = 0;
    const char* text = token ? fy_token_get_text(token, &length) : nullptr;
    return text ? std::string_view(text, length) : std::string_view();
}

std::string tokenText(fy_token* token) { return std::string(tokenView(token)); }

bool isDigit(std::string_view text, std::size_t index) {
    return index < text.size() && std::isdigit(static_cast<unsigned char>(text[index]));
}

std::optional<double> asNumber(std::string_view text, const Origin& origin) {
    const std::string_view written = text;
    if (text.starts_with('+')) text.remove_prefix(1);
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    // Asks for a digit at the start, or right after a leading dot, because from_chars would also
    // take `inf` and `nan`, which are to stay texts. `-.5` passes, `.inf` does not.
    if (!isDigit(digits, digits.starts_with('.') ? 1 : 0)) return {};
    // A code such as 0451 would lose its zero.
    if (digits.starts_with('0') && isDigit(digits, 1)) return {};
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: `12px` stops at the `p` and so remains a text.
    if (end != text.data() + text.size()) return {};
    // Written as a number, so it is none of the texts.
    if (error == std::errc::result_out_of_range) {
        throw BadValue(origin, "the number " + excerpt(written) + " is too large or too small for the game to hold");
    }
    if (error != std::errc{}) return {};
    return number;
}

// Only for scalars written without quotes. The order counts: the words for nothing and the two
// flags are taken first, then numbers, and whatever is left is a text.
Value plainScalar(std::string text, const Origin& origin) {
    if (text.empty() || text == "null" || text == "~") return {};
    if (text == "true" || text == "false") return text == "true";
    if (const auto number = asNumber(text, origin)) return *number;
    return text;
}

fy_diag* quietDiagnostics() {
    fy_diag_cfg config;
    fy_diag_cfg_default(&config);
    fy_diag* diagnostics = fy_diag_create(&config);
    // Has the errors gathered for refuseSyntax() to pick up and put into the exception.
    fy_diag_set_collect_errors(diagnostics, true);
    return diagnostics;
}

// Walks the parser's events one at a time. `event_` is the current one, and node(), list() and
// map() each start on the event that opens their value and return on the one that closes it. The
// text is not copied, so it must outlive the reader.
class Reader {
public:
    Reader(const std::string& text, const std::string& fileName) : origin_{keepFileName(fileName), 1} {
        // `diagnostics_` is ready by now, since its member initialiser runs before this body.
        const fy_parse_cfg config{.flags = FYPCF_JSON_NONE, .diag = diagnostics_};
        parser_ = fy_parser_create(&config);
        fy_parser_set_string(parser_, text.data(), text.size());
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // The event belongs to the parser and the parser reports to the diagnostics, so they go in
    // that order.
    ~Reader() {
        fy_parser_event_free(parser_, event_);
        fy_parser_destroy(parser_);
        fy_diag_destroy(diagnostics_);
    }

    Value document() {
        advance();
        // The first event opens the stream. If the next one already ends it, the file is empty or
        // holds just comments, and gives Nothing with the file's origin.
        if (advance() == FYET_STREAM_END) return Value().withOrigin(origin_);
        advance();
        Value root = node(0);
        advance();
        // The event before this one closed the document; anything but the end of the stream now
        // means that a second one follows.
        if (advance() != FYET_STREAM_END) throw BadValue(origin_, "a file holds one document");
        return root;
    }

private:
    fy_event_type advance() {
        // Frees the previous event with its tokens, so a view from tokenView() must be copied or
        // done with before the next advance().
        fy_parser_event_free(parser_, event_);
        event_ = fy_parser_parse(parser_);
        if (!event_) refuseSyntax();
        // The parser counts lines from 0, origins from 1.
        if (const fy_mark* mark = fy_event_start_mark(event_)) origin_.line = mark->line + 1;
        return event_->type;
    }

    [[noreturn]] void refuseSyntax() {
        void* position = nullptr;
        const fy_diag_error* error = fy_diag_errors_iterate(diagnostics_, &position);
        if (!error) throw BadValue(origin_, "not valid YAML");
        throw BadValue({origin_.file, error->line}, std::string("not valid YAML: ") + error->msg);
    }

    Value node(int depth) {
        if (depth > deepestNesting) throw BadValue(origin_, "nested too deeply");
        if (event_->type == FYET_ALIAS) return alias(depth);
        // Copied now, because reading the children moves `origin_` on and the value should name
        // the line where it starts.
        const Origin origin = origin_;
        const std::int64_t valuesBefore = values_;
        // Starts the depth afresh for this node, so that its own height can be told; the older
        // maximum is put back in below.
        const int deepestBefore = std::exchange(deepest_, depth);
        count(1);
        const bool isScalar = event_->type == FYET_SCALAR;
        const bool isList = event_->type == FYET_SEQUENCE_START;
        const std::string anchor = tokenText(isScalar ? event_->scalar.anchor
                                             : isList ? event_->sequence_start.anchor
                                                      : event_->mapping_start.anchor);
        Value value = (isScalar ? scalar() : isList ? list(depth) : map(depth)).withOrigin(origin);
        // Entered only once the value is complete, so an alias inside its own anchor cannot find
        // it and no value contains itself. For a list of three numbers at depth 2, this keeps 4
        // values and a height of 1.
        if (!anchor.empty()) anchors_[anchor] = {value, values_ - valuesBefore, deepest_ - depth};
        deepest_ = std::max(deepest_, deepestBefore);
        return value;
    }

    /// Counts as a copy of what it stands for.
    Value alias(int depth) {
        const std::string name = tokenText(event_->alias.anchor);
        const auto found = anchors_.find(name);
        if (found == anchors_.end()) throw BadValue(origin_, "no anchor is called '" + excerpt(name) + "'");
        const Anchored& anchored = found->second;
        // The copy hangs at this depth: an anchor of height 1 used at depth 5 reaches down to 6.
        // Without the sum, aliases of aliases could nest far beyond the limit while each looks
        // shallow.
        if (depth + anchored.height > deepestNesting) throw BadValue(origin_, "nested too deeply through aliases");
        // Adds all the values below the anchor, including those its own aliases stood for, so
        // lists of aliases to lists of aliases multiply here as they would when walked.
        count(anchored.values);
        deepest_ = std::max(deepest_, depth + anchored.height);
        return anchored.value;
    }

    /// Whether or not anything uses them, as a prefab's file is read whole.
    void count(std::int64_t values) {
        values_ += values;
        if (values_ > mostValues) {
            throw BadValue(origin_, fmt::format("the file holds more than {} values, each alias counted as a copy of "
                                                "what it stands for",
                                                mostValues));
        }
    }

    Value scalar() const {
        fy_token* token = event_->scalar.value;
        const std::string_view text = tokenView(token);
        limitLength(text, longestText, "a text", origin_);
        // Quotes keep a text a text: `"5"` and `"true"` are not turned into a number or a flag. A
        // missing token is read as an empty plain scalar, which is Nothing.
        if (!token || fy_token_scalar_style(token) == FYSS_PLAIN) return plainScalar(std::string(text), origin_);
        return std::string(text);
    }

    Value list(int depth) {
        Value::List items;
        while (advance() != FYET_SEQUENCE_END) items.push_back(node(depth + 1));
        return items;
    }

    Value map(int depth) {
        Value::Map entries;
        Value::List bases;
        std::unordered_set<std::string> keys;
        while (advance() != FYET_MAPPING_END) {
            if (event_->type != FYET_SCALAR) throw BadValue(origin_, "a key must be a text");
            limitLength(tokenView(event_->scalar.value), longestName, "a key", origin_);
            // Must be a copy, as the advance() to the value frees the key's token.
            std::string key = tokenText(event_->scalar.value);
            // `<<` may be written more than once; its bases add up in written order.
            if (key != "<<" && !keys.insert(key).second) {
                throw BadValue(origin_, "the key '" + excerpt(key) + "' is written twice");
            }
            advance();
            Value value = node(depth + 1);
            if (key == "<<") {
                // One base or a list of them, all gathered until the map ends, because keys
                // written below the `<<` also override it.
                for (const Value& base : value.oneOrMany()) bases.push_back(base);
            } else {
                entries.emplace_back(std::move(key), std::move(value));
            }
        }
        return bases.empty() ? entries : inherited(std::move(entries), bases, keys);
    }

    /// The bases' entries that the map does not write, before its own.
    static Value::Map inherited(Value::Map entries, const Value::List& bases, std::unordered_set<std::string>& keys) {
        Value::Map all;
        for (const Value& base : bases) {
            for (const auto& entry : base.map()) {
                // `keys` starts with all that the map itself writes, so its own entries win over
                // the bases, and an earlier base wins over a later one. A base `{a: 1, b: 2}`
                // under a map that writes `b: 3` gives `a: 1, b: 3`.
                if (keys.insert(entry.first).second) all.push_back(entry);
            }
        }
        all.insert(all.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
        return all;
    }

    Origin origin_;
    fy_diag* diagnostics_ = quietDiagnostics();
    fy_parser* parser_ = nullptr;
    fy_event* event_ = nullptr;
    /// What an anchor stands for: the values in it, and how deep they go below it.
    struct Anchored {
        // Holds the finished value, with its aliases already replaced, so an alias needs no second
        // reading.
        Value value;
        std::int64_t values = 0;
        int height = 0;
    };

    std::map<std::string, Anchored> anchors_;
    std::int64_t values_ = 0;  ///< So far, with each alias counted as a copy.
    int deepest_ = 0;          ///< Of the node being read.
};

}  // namespace

Value parseYaml(const std::string& text, const std::string& fileName) {
    // The parser would take it for the end of the text, and what follows would vanish without a word.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
        const int line =
            1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
        throw BadValue({keepFileName(fileName), line}, "a NUL byte has no place in a world file");
    }
    return Reader(text, fileName).document();
}

}  // namespace quendral
