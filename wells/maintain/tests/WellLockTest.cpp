// The window's hold on an open well keeps commands from rewriting it meanwhile.
#include <gtest/gtest.h>

#include "wellstore/WellLock.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(WellLock, ACommandIsRefusedWhileTheWellIsOpenAndAllowedAfter) {
    testing::TempDir tmp;
    WellLock window = WellLock::shared(tmp.path());
    ASSERT_TRUE(window.held());
    WellLock other = WellLock::shared(tmp.path()); // a second window may show it too
    EXPECT_TRUE(other.held());

    WellLock command;
    Status s = WellLock::exclusive(tmp.path(), command);
    EXPECT_TRUE(s.isInvalidArgument());
    EXPECT_NE(s.message().find("is open in the program"), std::string::npos) << s.message();
    EXPECT_FALSE(command.held());

    window.release();
    other = WellLock();
    ASSERT_TRUE(WellLock::exclusive(tmp.path(), command).ok());
    EXPECT_TRUE(command.held());
    EXPECT_FALSE(WellLock::shared(tmp.path()).held());
    EXPECT_TRUE(WellLock::exclusive(tmp.path() / "missing", command).isNotFound());
}

} // namespace
} // namespace zel
