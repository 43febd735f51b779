#include <gtest/gtest.h>

#include "header/HeaderFiles.h"
#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"
#include "wellstore/WellPaths.h"

namespace zel {
namespace {

TEST(HeaderFiles, BothFilesHoldTheOldHeaderOrTheNewNeverHalfOfEach) {
    MemFileSystem mem;
    FaultyFileSystem faulty(mem);
    UseFileSystem use(faulty);
    mem.createDirectories("/w");
    const std::filesystem::path hdr = "/w/W.hdr";
    WellHeader oldH;
    oldH.Company.set("old");
    HeaderExtension oldX;
    oldX.AfeNumber.set("old afe");
    ASSERT_TRUE(writeHeaderFiles(hdr, oldH, oldX));
    EXPECT_EQ(*mem.content(hdr), oldH.encode());
    EXPECT_EQ(*mem.content(extensionPath(hdr)), oldX.encode());

    WellHeader newH = oldH;
    newH.Company.set("new");
    HeaderExtension newX = oldX;
    newX.AfeNumber.set("new afe");
    struct Fault {
        const char* what;
        void (*arm)(FaultyFileSystem&);
    };
    const Fault faults[] = {
        {"the header's rename", [](FaultyFileSystem& f) { f.failRename(1); }},
        {"the extension's rename", [](FaultyFileSystem& f) { f.failRename(2); }},
        {"the extension's sync", [](FaultyFileSystem& f) { f.failSync(2); }},
        {"the extension's write", [](FaultyFileSystem& f) { f.failWrite(2); }},
    };
    for (const auto& f : faults) {
        faulty.reset();
        f.arm(faulty);
        Status s = writeHeaderFiles(hdr, newH, newX);
        EXPECT_TRUE(s.isIOError()) << f.what;
        EXPECT_EQ(*mem.content(hdr), oldH.encode()) << f.what;
        EXPECT_EQ(*mem.content(extensionPath(hdr)), oldX.encode()) << f.what;
    }
    faulty.reset();
    ASSERT_TRUE(writeHeaderFiles(hdr, newH, newX));
    EXPECT_EQ(*mem.content(hdr), newH.encode());
    EXPECT_EQ(*mem.content(extensionPath(hdr)), newX.encode());
}

} // namespace
} // namespace zel
