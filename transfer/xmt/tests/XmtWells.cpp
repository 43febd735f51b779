/*
 * Test helpers that write a small well to disk and open it into a session, read and write its
 * depth records and its lithology and engineering text records, and map every file below a folder
 * to its bytes. The depth-record helpers take a zero-based step and pass step + 1 to the store.
 */
#include "transfer/xmt/tests/XmtWells.h"

#include <gtest/gtest.h>

#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"

namespace zel::testing {

WellSession writeXmtWell(const std::filesystem::path& dir, double top, double bottom) {
    SmallWell w;
    w.top = top;
    w.bottom = bottom;
    w.scale = 1200;
    WellPaths p = writeSmallWell(dir, w);
    WellSession s;
    s.dataPath = p.data;
    s.headerPath = p.header;
    // EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT; a failed load
    // is reported and the session is still returned.
    EXPECT_TRUE(loadWellFiles(s));
    EXPECT_EQ(s.step, 5.0f);
    return s;
}

DepthRecord readRecord(const WellSession& s, std::int64_t step) {
    std::vector<DepthRecord> r;
    EXPECT_TRUE(readDepthRecords(s.dataPath, step + 1, 1, r));
    // at throws when the read delivered no record.
    return r.at(0);
}

void writeRecord(const WellSession& s, std::int64_t step, const DepthRecord& r) {
    // On failure ASSERT_TRUE returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(writeDepthRecords(s.dataPath, step + 1, {r}));
}

void putLitho(const WellSession& s, std::int64_t m, const std::string& text, std::int16_t inUse) {
    LithoTextRecord r;
    r.InUse = inUse;
    r.FontSize = 8;
    r.Text.set(text);
    ASSERT_TRUE(writeLithoText(s.file(".ltxt"), m, r));
}

void putEng(const WellSession& s, std::int64_t m, const std::string& text, std::int16_t inUse) {
    EngTextRecord r;
    r.InUse = inUse;
    r.Text.set(text);
    ASSERT_TRUE(writeEngText(s.file(".etxt"), m, r));
}

LithoTextRecord litho(const WellSession& s, std::int64_t m) {
    LithoTextRecord r;
    EXPECT_TRUE(readLithoText(s.file(".ltxt"), m, r));
    return r;
}

EngTextRecord eng(const WellSession& s, std::int64_t m) {
    EngTextRecord r;
    EXPECT_TRUE(readEngText(s.file(".etxt"), m, r));
    return r;
}

std::map<std::filesystem::path, Bytes> snapshot(const std::filesystem::path& dir) {
    std::map<std::filesystem::path, Bytes> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file())
            continue;
        Bytes b;
        EXPECT_TRUE(fileio::readWhole(e.path(), b));
        files[e.path()] = b;
    }
    return files;
}

} // namespace zel::testing
