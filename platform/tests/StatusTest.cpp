#include "platform/Status.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// Callers decide by kind, so each failure answers to its own kind alone, and none of them reads
// as success, whatever its message (a cancel may carry an empty one).
TEST(Status, EachKindAnswersToItsOwnPredicateOnly) {
    struct Case {
        Status status;
        Status::Code code;
    } cases[] = {
        {Status::notFound("gone"), Status::Code::NotFound},
        {Status::corruption("bad"), Status::Code::Corruption},
        {Status::ioError("refused"), Status::Code::IOError},
        {Status::invalidArgument("wrong"), Status::Code::InvalidArgument},
        {Status::cancelled("No PDF file was chosen"), Status::Code::Cancelled},
        {Status::cancelled(""), Status::Code::Cancelled},
        {Status::invalidArgument(""), Status::Code::InvalidArgument},
    };
    for (const Case& c : cases) {
        const Status& s = c.status;
        SCOPED_TRACE(s.message());
        EXPECT_FALSE(s.ok());
        EXPECT_FALSE(static_cast<bool>(s));
        EXPECT_EQ(s.code(), c.code);
        EXPECT_EQ(s.isNotFound(), c.code == Status::Code::NotFound);
        EXPECT_EQ(s.isCorruption(), c.code == Status::Code::Corruption);
        EXPECT_EQ(s.isIOError(), c.code == Status::Code::IOError);
        EXPECT_EQ(s.isInvalidArgument(), c.code == Status::Code::InvalidArgument);
        EXPECT_EQ(s.isCancelled(), c.code == Status::Code::Cancelled);
    }
    EXPECT_TRUE(Status::success().ok());
    EXPECT_FALSE(Status::success().isCancelled());
}

} // namespace
} // namespace zel
