// A small well in memory for the maintenance tests, snapshots of its files, and the check that an
// operation leaves the old file set or the new one whatever fails.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::testing {

using Files = std::map<std::string, MemFileSystem::Content>;

inline const std::filesystem::path kWellDir = "/wells/W";

// Every file of the in-memory file system but the scratch files of rewrites.
inline Files snapshot(const MemFileSystem& mem) {
    Files files;
    for (const std::string& name : mem.files())
        if (name.size() < 4 || name.substr(name.size() - 4) != ".new")
            files[name] = *mem.content(name);
    return files;
}

inline void restore(MemFileSystem& mem, const Files& files) {
    for (const auto& [name, bytes] : files)
        mem.put(name, bytes);
}

// Writes a well of `w` into `mem` at kWellDir and opens it into a session.
inline WellSession memWell(MemFileSystem& mem, const SmallWell& w = {}) {
    UseFileSystem use(mem);
    mem.createDirectories(kWellDir);
    writeSmallWell(kWellDir, w);
    WellSession s;
    WellPaths p = wellPathsFor(kWellDir);
    s.headerPath = p.header;
    s.dataPath = p.data;
    EXPECT_TRUE(loadWellFiles(s).ok());
    return s;
}

// Runs `operation` on a copy of `before` while the file layer fails as `arm` says, then, as the
// next opening of the well would, completes an interrupted rewrite. The files must then be
// `before` or `after` exactly. Returns whether the operation reported success.
inline bool oldOrNew(const Files& before, const Files& after,
                     const std::function<void(FaultyFileSystem&)>& arm,
                     const std::function<Status()>& operation, const std::string& what) {
    SCOPED_TRACE(what);
    MemFileSystem mem;
    restore(mem, before);
    FaultyFileSystem faulty(mem);
    arm(faulty);
    Status s;
    {
        UseFileSystem use(faulty);
        s = operation();
    }
    {
        UseFileSystem use(mem);
        EXPECT_TRUE(finishInterruptedRewrite(wellPathsFor(kWellDir).data).ok());
    }
    Files now = snapshot(mem);
    const bool isOld = now == before, isNew = now == after;
    EXPECT_TRUE(isOld || isNew) << "a mixture of old and new files";
    if (s.ok()) {
        EXPECT_TRUE(isNew) << "success reported, but the old files are there";
    }
    if (!s.ok() && !faulty.crashed()) {
        EXPECT_FALSE(s.message().empty());
    }
    return s.ok();
}

// oldOrNew for the n-th write, sync and rename failing, for a crash after every rename and after
// every k bytes (k in steps of `byteStep`).
inline void expectOldOrNewWhateverFails(const Files& before, const std::function<Status()>& operation,
                                        std::uint64_t byteStep) {
    Files after;
    std::uint64_t bytes = 0;
    int writes = 0, syncs = 0, renames = 0;
    {
        MemFileSystem mem;
        restore(mem, before);
        FaultyFileSystem counting(mem);
        UseFileSystem use(counting);
        ASSERT_TRUE(operation().ok());
        after = snapshot(mem);
        bytes = counting.bytesWritten();
        writes = counting.writes();
        syncs = counting.syncs();
        renames = counting.renames();
    }
    ASSERT_NE(after, before);
    for (int n = 1; n <= writes; ++n)
        oldOrNew(
            before, after, [n](FaultyFileSystem& f) { f.failWrite(n); }, operation,
            "write " + std::to_string(n));
    for (int n = 1; n <= syncs; ++n)
        oldOrNew(
            before, after, [n](FaultyFileSystem& f) { f.failSync(n); }, operation,
            "sync " + std::to_string(n));
    for (int n = 1; n <= renames; ++n)
        oldOrNew(
            before, after, [n](FaultyFileSystem& f) { f.failRename(n); }, operation,
            "rename " + std::to_string(n));
    for (int n = 1; n <= renames; ++n)
        oldOrNew(
            before, after, [n](FaultyFileSystem& f) { f.crashAfterRenames(n); }, operation,
            "crash after rename " + std::to_string(n));
    for (std::uint64_t k = 0; k < bytes; k += byteStep)
        oldOrNew(
            before, after, [k](FaultyFileSystem& f) { f.crashAfterBytes(k); }, operation,
            "crash after " + std::to_string(k) + " bytes");
}

} // namespace zel::testing
