// A small open well for the curve dialogs' tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/testing/ScriptedGateway.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellSession.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::testing {

class CurveWell : public ::testing::Test {
  protected:
    // Metres at 1:240: step 1, depths snap to multiples of 5.
    void open(const SmallWell& w) {
        WellPaths p = writeSmallWell(dir.path() / "W", w);
        session.headerPath = p.header;
        session.dataPath = p.data;
        ASSERT_TRUE(loadWellFiles(session));
    }
    std::filesystem::path file(const char* suffix) const { return withSuffix(session.dataPath, suffix); }

    TempDir dir;
    WellSession session;
    ScriptedGateway gw;
};

} // namespace zel::testing
