// Where an entry of a table is written down. Tables that are filled from many files take entries that their own key
// leaves equal in this order: by the file's path under src/, then by line, then as they were entered. So no order
// depends on how the program happens to be linked.
#pragma once

#include <algorithm>
#include <compare>
#include <source_location>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace quendral {

struct Written {
    std::string_view file;
    unsigned line = 0;

    static Written at(const std::source_location& where) {
        const std::string_view path = where.file_name();
        const auto folder = path.rfind("src/");
        return {folder == std::string_view::npos ? path : path.substr(folder), where.line()};
    }

    auto operator<=>(const Written&) const = default;
};

/// A table that many files fill, kept in the order of `Key`, the table's own if it has one, and then as `Written`
/// orders its entries, whatever the order in which they are entered.
template <class Entry, class Key = std::tuple<>> class WrittenTable {
public:
    void enter(Entry entry, const std::source_location& where, Key key = {}) {
        enter(std::move(entry), Written::at(where), std::move(key));
    }

    void enter(Entry entry, Written where, Key key = {}) {
        std::pair place{std::move(key), where};
        const auto at = std::ranges::upper_bound(places_, place);
        entries_.insert(entries_.begin() + (at - places_.begin()), std::move(entry));
        places_.insert(at, std::move(place));
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<std::pair<Key, Written>> places_;
    std::vector<Entry> entries_;
};

}  // namespace quendral
