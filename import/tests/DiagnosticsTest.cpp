#include "import/Diagnostics.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Remarks appended from another list come after these and count toward the same limit, as if
// they had been added here: the ones past it are counted, not kept.
TEST(Diagnostics, AppendedRemarksFollowAndShareTheLimit) {
    Diagnostics header, rows;
    header.warn(3, "odd header line");
    for (std::size_t i = 0; i < Diagnostics::kLimit + 5; ++i)
        rows.warn(static_cast<long>(100 + i), "odd value");
    ASSERT_EQ(rows.dropped(), 5u);
    header.append(rows);
    ASSERT_EQ(header.items().size(), Diagnostics::kLimit);
    EXPECT_EQ(header.items().front().text, "odd header line");
    EXPECT_EQ(header.items()[1].line, 100);
    EXPECT_EQ(header.items().back().line, static_cast<long>(100 + Diagnostics::kLimit - 2));
    EXPECT_EQ(header.dropped(), 6u); // one that no longer fitted, and the five rows had counted
}

} // namespace
} // namespace zel
