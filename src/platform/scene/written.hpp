// Where an entry of a table is written down. Tables that are filled from many files take entries that their own key
// leaves equal in this order: by the file's path under src/, then by line, then as they were entered. So no order
// depends on how the program happens to be linked.
#pragma once

#include <compare>
#include <source_location>
#include <string_view>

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

}  // namespace quendral
