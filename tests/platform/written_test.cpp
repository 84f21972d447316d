// A table that many files fill must come out in one order, however the program happens to be linked.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/scene/written.hpp"

namespace quendral {
namespace {

TEST(WrittenTable, OrdersByItsKeyThenByFileThenByLineThenAsEntered) {
    struct Row {
        const char* name;
        Written where;
        int key;
    };
    // Entered in an order that none of the rules gives.
    const Row entered[] = {
        {"later file", {"src/b.cpp", 3}, 0},   {"later line", {"src/a.cpp", 40}, 0},
        {"earlier line", {"src/a.cpp", 7}, 0}, {"same place", {"src/a.cpp", 7}, 0},
        {"lower key", {"src/z.cpp", 90}, -1},
    };
    WrittenTable<std::string, int> table;
    for (const Row& row : entered) table.enter(row.name, row.where, row.key);
    EXPECT_THAT(std::vector(table.begin(), table.end()),
                testing::ElementsAre("lower key", "earlier line", "same place", "later line", "later file"));
}

}  // namespace
}  // namespace quendral
