/*
 * Checks that writeHeaderFiles replaces the header and its extension as a pair. A FaultyFileSystem
 * sits over a MemFileSystem and fails the nth write, sync or rename, or stops as if the machine
 * crashed after some renames or bytes. UseFileSystem picks, for its scope, the file system the
 * code under test uses. After each fault the well is opened again through loadWellFiles on the
 * memory file system, and both the files and the loaded header must be wholly old or wholly new.
 */
#include <gtest/gtest.h>

#include "header/HeaderFiles.h"
#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"

namespace zel {
namespace {

// The header and its extension change together: whatever write, sync or rename fails, and
// wherever the machine stops, the well once opened again holds the old pair or the new one.
TEST(HeaderFiles, BothFilesHoldTheOldHeaderOrTheNewNeverHalfOfEach) {
    MemFileSystem mem;
    FaultyFileSystem faulty(mem);
    const WellPaths well = wellPathsFor("/wells/W");
    mem.createDirectories("/wells/W");
    // A 56-byte data file of zeros is there so that loadWellFiles can open the well.
    mem.put(well.data, Bytes(56, 0));
    WellHeader oldH;
    oldH.Company.set("old");
    oldH.BottomDepth = 1000;
    oldH.Units.set("meter"); // as an opening reads it
    HeaderExtension oldX;
    oldX.AfeNumber.set("old afe");
    WellHeader newH = oldH;
    newH.Company.set("new");
    HeaderExtension newX = oldX;
    newX.AfeNumber.set("new afe");

    struct Fault {
        const char* what;
        void (*arm)(FaultyFileSystem&);
    };
    const Fault faults[] = {
        {"nothing", [](FaultyFileSystem&) {}},
        {"the first write", [](FaultyFileSystem& f) { f.failWrite(1); }},
        {"the second write", [](FaultyFileSystem& f) { f.failWrite(2); }},
        {"the first sync", [](FaultyFileSystem& f) { f.failSync(1); }},
        {"the second sync", [](FaultyFileSystem& f) { f.failSync(2); }},
        {"the first rename", [](FaultyFileSystem& f) { f.failRename(1); }},
        {"the second rename", [](FaultyFileSystem& f) { f.failRename(2); }},
        {"the third rename", [](FaultyFileSystem& f) { f.failRename(3); }},
        {"a crash after the first rename", [](FaultyFileSystem& f) { f.crashAfterRenames(1); }},
        {"a crash after the second rename", [](FaultyFileSystem& f) { f.crashAfterRenames(2); }},
        {"a crash after the third rename", [](FaultyFileSystem& f) { f.crashAfterRenames(3); }},
        {"a crash within the extension", [](FaultyFileSystem& f) { f.crashAfterBytes(5000); }},
        {"a crash within the header", [](FaultyFileSystem& f) { f.crashAfterBytes(14000); }},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        {
            UseFileSystem use(mem);
            ASSERT_TRUE(writeHeaderFiles(well.header, oldH, oldX));
        }
        // reset clears the counts and any crash left from the round before; arm then sets this
        // round's fault.
        faulty.reset();
        f.arm(faulty);
        Status s;
        {
            UseFileSystem use(faulty);
            s = writeHeaderFiles(well.header, newH, newX);
        }
        // Started again: the next opening completes what had counted.
        UseFileSystem use(mem);
        WellSession opened;
        opened.headerPath = well.header;
        opened.dataPath = well.data;
        // Opening must succeed in every case, finishing any half-done replacement.
        ASSERT_TRUE(loadWellFiles(opened).ok());
        const bool isOld = *mem.content(well.header) == oldH.encode() &&
                           *mem.content(extensionPath(well.header)) == oldX.encode();
        const bool isNew = *mem.content(well.header) == newH.encode() &&
                           *mem.content(extensionPath(well.header)) == newX.encode();
        EXPECT_TRUE(isOld || isNew) << "a new header beside an old extension, or the reverse";
        EXPECT_EQ(opened.header, isNew ? newH : oldH);
        EXPECT_EQ(opened.extension, isNew ? newX : oldX);
        // A reported success must leave the new pair, and a failure without a crash must be an I/O
        // error. After a crash the status is not checked.
        if (s.ok()) {
            EXPECT_TRUE(isNew) << "success reported, but the old header is there";
        } else if (!faulty.crashed()) {
            EXPECT_TRUE(s.isIOError()) << s.message();
        }
    }
}

} // namespace
} // namespace zel
