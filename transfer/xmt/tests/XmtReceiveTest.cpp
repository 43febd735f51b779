/*
 * Tests the office side of an interval transmission. A sender well is written, writeTransmission
 * puts its interval 1005 to 1025 into a folder, sometimes by way of an encrypted zip through
 * StoreXMT and LoadXMT, and receiveTransmission merges that folder into a separately written
 * receiving well. The two helper wells leave each receiving text record in one known state: free,
 * linked only from inside the interval, or linked from outside it. The tests then check where each
 * received text lands, through XmtReceivePlan and the rewritten depth records. Other cases damage
 * the transmission, inject file faults or vary the password, and expect the office files to stay
 * byte-identical or become the received well.
 */
#include "transfer/xmt/XmtReceive.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

#include "platform/MemSettings.h"
#include "platform/testing/ScriptedGateway.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/xmt/XmtSend.h"
#include "transfer/xmt/tests/XmtWells.h"
#include "wells/maintain/tests/MaintainFixture.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"

namespace zel {
namespace {

using namespace zel::testing;

// The sender's interval 1005 to 1025 (steps 1 to 5) links three descriptions and one note.
WellSession writeSender(const std::filesystem::path& dir) {
    // writeXmtWell's default well has 21 steps, matching the 21 * 10 GAS samples below, and step k
    // lies at depth 1000 + 5k, so records 2, 4 and 5 fall inside the interval.
    WellSession s = writeXmtWell(dir);
    putLitho(s, 1, "sender desc A");
    putLitho(s, 2, "sender desc B");
    putLitho(s, 3, "sender desc C");
    putEng(s, 1, "sender note");
    DepthRecord r2, r4, r5;
    r2.LithoTextRecNo = 2;
    r2.EngTextRecNo = {1, 0, 0, 0};
    r2.LithUpper = 12;
    r4.LithoTextRecNo = 1;
    r5.LithoTextRecNo = 3;
    writeRecord(s, 2, r2);
    writeRecord(s, 4, r4);
    writeRecord(s, 5, r5);
    // There are ten samples per step, and each value is 100 plus its index, so a received block
    // can be told apart from the receiver's samples: step 1 starts at index 10 with value 110.
    std::vector<float> gas(21 * 10);
    for (std::size_t i = 0; i < gas.size(); ++i)
        gas[i] = 100.0f + static_cast<float>(i);
    EXPECT_TRUE(writeCurveSamples(s.file(".GAS"), 0, gas));
    return s;
}

// The office's copy of the well: texts of its own, record 2 free, record 4 linked from inside the
// interval (freed by the receive), record 5 linked from outside it.
WellSession writeReceiver(const std::filesystem::path& dir, double bottom = 1100) {
    // Only the refusal test lowers bottom below 1050, where step 10 would lie outside the well;
    // description 5 and record 10 are then left out.
    WellSession s = writeXmtWell(dir, 1000, bottom);
    putLitho(s, 1, "keep 1");
    // The trailing 0 writes description 2 as not in use, so it is the first free record a receive
    // may fill.
    putLitho(s, 2, "old free", 0);
    putLitho(s, 3, "keep 3");
    putLitho(s, 4, "in interval");
    if (bottom >= 1050)
        putLitho(s, 5, "keep 5");
    putEng(s, 1, "keep e1");
    putEng(s, 2, "interval e");
    DepthRecord r0, r1, r3, r10;
    // Record 0 (1000) lies above the interval and keeps its link to note 1, while record 1 (1005)
    // lies inside it, so the receive drops its link and note 2 is left with no link.
    r0.EngTextRecNo = {1, 0, 0, 0};
    r1.EngTextRecNo = {0, 2, 0, 0};
    r3.LithoTextRecNo = 4;
    r10.LithoTextRecNo = 5;
    writeRecord(s, 0, r0);
    writeRecord(s, 1, r1);
    writeRecord(s, 3, r3);
    if (bottom >= 1050)
        writeRecord(s, 10, r10);
    return s;
}

// Runs the external 7z tool's archive test with the password and returns the shell status, where 0
// means 7z read and checked the archive. The password and path are wrapped in single quotes so
// that a space, as in "office pw", stays within one argument.
int sevenZipTest(const std::filesystem::path& archive, const std::string& password) {
    std::string cmd = "7z t -p'" + password + "' '" + archive.string() + "' > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

TEST(XmtReceive, ATransmissionLandsItsTextsInTheReceivingWellsFirstFreeRecords) {
    TempDir tmp;
    WellSession sender = writeSender(tmp.path() / "site" / "W1");
    WellSession receiver = writeReceiver(tmp.path() / "office" / "W1");
    const std::filesystem::path send = tmp.path() / "send", recv = tmp.path() / "recv";
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, send, sent));
    ZipArchiver archiver;
    const std::filesystem::path archive = tmp.path() / "W1-interval.zip";
    // Round trip through the real ZipArchiver: the same password must encrypt here and, in
    // LoadXMT, unpack into recv.
    ASSERT_TRUE(StoreXMT(send, archive, archiver, "office pw", ArchiveEncryption::Aes256));
    EXPECT_EQ(sevenZipTest(archive, "office pw"), 0) << "7z t refused the archive";

    ASSERT_TRUE(LoadXMT(localFileSystem(), archive, recv, archiver, "office pw"));
    XmtReceivePlan plan;
    // The count of missing curves is streamed only to explain a failure.
    ASSERT_TRUE(receiveTransmission(receiver, recv, plan)) << plan.missingCurves.size();
    EXPECT_TRUE(plan.missingCurves.empty());

    // Descriptions: B into the free record 2, A into record 4 (freed by this receive), C appended.
    EXPECT_EQ(plan.lithoPlaced, (std::vector<std::int64_t>{2, 4, 6}));
    // The single note goes to record 2: note 1 is still linked from record 0 outside the interval,
    // whereas note 2 lost its only link, record 1, to this receive.
    EXPECT_EQ(plan.engPlaced, (std::vector<std::int64_t>{2}));
    // The transmission numbered B as 1 and A as 2, in their order of use at step 2 and then step
    // 4; the receive maps those numbers onto the placed records, so step 2 now links 2 and step 4
    // links 4.
    EXPECT_EQ(readRecord(receiver, 2).LithoTextRecNo, 2);
    EXPECT_EQ(readRecord(receiver, 2).EngTextRecNo, (std::array<std::int16_t, 4>{2, 0, 0, 0}));
    EXPECT_EQ(readRecord(receiver, 2).LithUpper, 12);
    EXPECT_EQ(readRecord(receiver, 4).LithoTextRecNo, 4);
    EXPECT_EQ(readRecord(receiver, 5).LithoTextRecNo, 6);
    // Steps inside the interval that the sender left without a text lose their old links.
    EXPECT_EQ(readRecord(receiver, 3).LithoTextRecNo, 0);
    EXPECT_EQ(readRecord(receiver, 1).EngTextRecNo, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    // Description 3 is linked by no step yet stays marked -1 with its text, so a text is not freed
    // merely for being unlinked.
    struct Text {
        std::int64_t m;
        const char* text;
        std::int16_t inUse;
    } texts[] = {{1, "keep 1", -1},        {2, "sender desc B", -1}, {3, "keep 3", -1},
                 {4, "sender desc A", -1}, {5, "keep 5", -1},        {6, "sender desc C", -1}};
    for (const Text& t : texts) {
        EXPECT_EQ(litho(receiver, t.m).Text.str(), t.text) << t.m;
        EXPECT_EQ(litho(receiver, t.m).InUse, t.inUse) << t.m;
    }
    // The received record still carries the sender's font size alongside its text.
    EXPECT_EQ(litho(receiver, 2).FontSize, 8); // the whole record travels, not only its text
    EXPECT_EQ(eng(receiver, 1).Text.str(), "keep e1");
    EXPECT_EQ(eng(receiver, 2).Text.str(), "sender note");
    // Records outside the interval keep their links.
    EXPECT_EQ(readRecord(receiver, 0).EngTextRecNo[0], 1);
    EXPECT_EQ(readRecord(receiver, 10).LithoTextRecNo, 5);

    // Curves: the interval's blocks are the sender's, the rest untouched.
    std::vector<float> gas;
    // Samples 10 to 59 are steps 1 to 5 and now hold the sender's 110 to 159, while indexes 9 and
    // 60, just outside, still read kNoSample because the receiver's GAS file was never filled.
    ASSERT_TRUE(readCurveSamples(receiver.file(".GAS"), 0, 21 * 10, gas));
    EXPECT_EQ(gas[9], kNoSample);
    EXPECT_EQ(gas[10], 110.0f);
    EXPECT_EQ(gas[59], 159.0f);
    EXPECT_EQ(gas[60], kNoSample);
}

// Unlike the first test, step 8 outside the interval keeps description 4 and note 2 linked, so
// neither can be reused.
TEST(XmtReceive, TextsThatStepsOutsideTheIntervalShowStayInUse) {
    TempDir tmp;
    WellSession sender = writeSender(tmp.path() / "site" / "W1");
    WellSession receiver = writeReceiver(tmp.path() / "office" / "W1");
    // Step 8 (1040), outside the interval 1005 to 1025, shares the description of step 3 and the
    // note of step 1.
    DepthRecord r8;
    r8.LithoTextRecNo = 4;
    r8.EngTextRecNo = {0, 0, 2, 0};
    writeRecord(receiver, 8, r8);
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "recv", sent));
    XmtReceivePlan plan;
    ASSERT_TRUE(receiveTransmission(receiver, tmp.path() / "recv", plan));

    // B still takes free record 2, but A and C are appended as 6 and 7, and the note is appended
    // as 3 because notes 1 and 2 are both linked from outside.
    EXPECT_EQ(plan.lithoPlaced, (std::vector<std::int64_t>{2, 6, 7}));
    EXPECT_EQ(plan.engPlaced, (std::vector<std::int64_t>{3}));
    EXPECT_EQ(readRecord(receiver, 8).LithoTextRecNo, 4);
    // Both shared texts keep their old content and stay marked in use.
    EXPECT_EQ(litho(receiver, 4).Text.str(), "in interval");
    EXPECT_EQ(litho(receiver, 4).InUse, -1);
    EXPECT_EQ(readRecord(receiver, 8).EngTextRecNo[2], 2);
    EXPECT_EQ(eng(receiver, 2).Text.str(), "interval e");
    EXPECT_EQ(eng(receiver, 2).InUse, -1);
    // The interval's own steps no longer link them.
    EXPECT_EQ(readRecord(receiver, 3).LithoTextRecNo, 0);
    EXPECT_EQ(readRecord(receiver, 1).EngTextRecNo[1], 0);
}

TEST(XmtReceive, ABlankReceivedTextKeepsTheRecordItWasPlacedIn) {
    TempDir tmp;
    // The sender's description 2 is only spaces and its note 1 is empty, yet step 2 links both, so
    // they travel as the first description and the first note.
    WellSession sender = writeXmtWell(tmp.path() / "site" / "W1");
    putLitho(sender, 1, "sender desc A");
    putLitho(sender, 2, "   "); // blank, yet linked
    putLitho(sender, 3, "sender desc C");
    putEng(sender, 1, "");
    putEng(sender, 2, "sender note 2");
    DepthRecord r2, r4, r5;
    r2.LithoTextRecNo = 2;
    r2.EngTextRecNo = {1, 0, 0, 0};
    r4.LithoTextRecNo = 1;
    r4.EngTextRecNo = {2, 0, 0, 0};
    r5.LithoTextRecNo = 3;
    writeRecord(sender, 2, r2);
    writeRecord(sender, 4, r4);
    writeRecord(sender, 5, r5);
    WellSession receiver = writeReceiver(tmp.path() / "office" / "W1");
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "recv", sent));
    XmtReceivePlan plan;
    ASSERT_TRUE(receiveTransmission(receiver, tmp.path() / "recv", plan));

    // Every received text has a record of its own; the blank one is not written over.
    EXPECT_EQ(plan.lithoPlaced, (std::vector<std::int64_t>{2, 4, 6}));
    // The receiver's note 2 is freed as in the first test, so the empty note takes it and the
    // second note is appended as 3.
    EXPECT_EQ(plan.engPlaced, (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(readRecord(receiver, 2).LithoTextRecNo, 2);
    EXPECT_EQ(readRecord(receiver, 4).LithoTextRecNo, 4);
    // The spaces arrive as an empty text, yet record 2 keeps it instead of being handed to
    // description A.
    EXPECT_EQ(litho(receiver, 2).Text.str(), "");
    EXPECT_EQ(litho(receiver, 4).Text.str(), "sender desc A");
    EXPECT_EQ(readRecord(receiver, 2).EngTextRecNo[0], 2);
    EXPECT_EQ(readRecord(receiver, 4).EngTextRecNo[0], 3);
    EXPECT_EQ(eng(receiver, 2).Text.str(), "");
    EXPECT_EQ(eng(receiver, 3).Text.str(), "sender note 2");
}

// The receive through a file layer that fails at every write, sync and rename in turn, or stops
// as a crash would after every rename and every few bytes: the well is then the old one or the
// received one, once an interrupted rewrite has been completed as the next opening does.
TEST(XmtReceive, AReceiveLeavesTheOldWellOrTheNewOneWhateverFails) {
    TempDir tmp;
    WellSession sender = writeSender(tmp.path() / "site" / "W");
    // The returned session is dropped: the receive below reads the well only from the in-memory
    // copy.
    writeReceiver(tmp.path() / "office" / "W");
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "recv", sent));
    // The receiving well and the transmission, in memory where the fault tests want them.
    testing::Files before;
    const std::pair<std::filesystem::path, std::filesystem::path> folders[] = {
        {tmp.path() / "office" / "W", testing::kWellDir}, {tmp.path() / "recv", "/recv"}};
    for (const auto& [from, to] : folders)
        for (const auto& [file, bytes] : snapshot(from))
            before[(to / file.filename()).string()] = bytes;
    const WellPaths paths = wellPathsFor(testing::kWellDir);
    // Every run loads the well anew from the file layer, so no session from a run that failed part
    // way is reused.
    auto receive = [&paths]() -> Status {
        WellSession well;
        well.headerPath = paths.header;
        well.dataPath = paths.data;
        if (Status s = loadWellFiles(well); !s)
            return s;
        XmtReceivePlan plan;
        return receiveTransmission(well, "/recv", plan);
    };
    testing::expectOldOrNewWhateverFails(before, receive, 97);
}

TEST(XmtReceive, APasswordTypedForAReceiveIsStoredOnlyOnceItHasOpenedTheArchive) {
    TempDir tmp;
    WellSession sender = writeSender(tmp.path() / "site" / "W1");
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "send", sent));
    ZipArchiver archiver;
    const std::filesystem::path archive = tmp.path() / "t.zip";
    ASSERT_TRUE(StoreXMT(tmp.path() / "send", archive, archiver, "right", ArchiveEncryption::Aes256));
    // storedAfter is what the settings hold once LoadXMT returns: a typed password is saved only
    // when it opened the archive, and a stored one is neither replaced nor cleared, even when it
    // fails.
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        std::vector<std::optional<std::string>> typed;
        bool opens;
        std::optional<std::string> storedAfter;
    } cases[] = {
        {"a slip on the first receive", std::nullopt, {"rihgt"}, false, std::nullopt},
        {"the right one typed", std::nullopt, {"right"}, true, "right"},
        {"cancelled", std::nullopt, {std::nullopt}, false, std::nullopt},
        {"stored already: not asked", "right", {}, true, "right"},
        {"a stored one that does not fit is kept", "other", {}, false, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemSettings settings;
        if (c.stored) {
            ASSERT_TRUE(settings.setArchivePassword(*c.stored));
        }
        testing::ScriptedGateway gateway;
        // The gateway answers prompts from these inputs in order; inputs.empty() afterwards shows
        // that every scripted answer was consumed.
        gateway.inputs.assign(c.typed.begin(), c.typed.end());
        const std::filesystem::path recv = tmp.path() / "recv";
        // The folder is cleared for each case, so the existence check at the end reflects this
        // case's load only.
        std::filesystem::remove_all(recv);
        Status s = LoadXMT(localFileSystem(), archive, recv, archiver, settings, gateway);
        EXPECT_EQ(s.ok(), c.opens) << s.message();
        EXPECT_TRUE(gateway.inputs.empty());
        EXPECT_EQ(settings.archivePassword(), c.storedAfter);
        EXPECT_EQ(std::filesystem::exists(recv / "W1.well.xmt"), c.opens);
    }
}

// Each case damages a fresh transmission in one way: a removed, renamed or shortened file. The
// case "link past the descriptions" keeps two descriptions while step 5 still links the third.
TEST(XmtReceive, RefusedTransmissionsChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& recv)> damage;
        const char* message; // start of the message
        double receiverBottom;
        int scale = 1200;
    } cases[] = {
        {"no header", [](auto& r) { std::filesystem::remove(r / "W1.well.hdr.xmt"); },
         "W1.well.hdr.xmt file not found", 1100},
        {"another well",
         [](auto& r) {
             // Every file is renamed by replacing its first two characters, W1, with W2, so the
             // whole set claims to be another well.
             for (const auto& e : std::filesystem::directory_iterator(r)) {
                 std::string n = e.path().filename().string();
                 std::filesystem::rename(e.path(), r / ("W2" + n.substr(2)));
             }
         },
         "This transmission is of W2.well, not of W1.well.", 1100},
        {"interval beyond the well", [](auto&) {},
         "please extend database down to  1025 or \ncreate a well from  1005 to  1025", 1015},
        {"no descriptions", [](auto& r) { std::filesystem::remove(r / "W1.well.ltxt.xmt"); },
         "W1.well.ltxt.xmt File not found", 1100},
        {"no records", [](auto& r) { std::filesystem::remove(r / "W1.well.xmt"); },
         "W1.well.xmt File not found", 1100},
        {"short header", [](auto& r) { std::filesystem::resize_file(r / "W1.well.hdr.xmt", 6); },
         "W1.well.hdr.xmt is damaged", 1100},
        {"truncated records", [](auto& r) { std::filesystem::resize_file(r / "W1.well.xmt", 56 * 5 - 10); },
         "W1.well.xmt is damaged", 1100},
        {"link past the descriptions",
         [](auto& r) { std::filesystem::resize_file(r / "W1.well.ltxt.xmt", LithoTextRecord::kSize * 2); },
         "W1.well.ltxt.xmt is damaged", 1100},
        {"short curve", [](auto& r) { std::filesystem::resize_file(r / "W1.well.TVD.xmt", 40 * 4); },
         "W1.well.TVD.xmt is damaged", 1100},
    };
    for (const Case& c : cases) {
        TempDir tmp;
        WellSession sender = writeSender(tmp.path() / "site" / "W1");
        // A receiverBottom of 1015 ends the office well above the interval's bottom of 1025, which
        // the third case relies on.
        WellSession receiver = writeReceiver(tmp.path() / "office" / "W1", c.receiverBottom);
        XmtSendResult sent;
        ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "recv", sent));
        c.damage(tmp.path() / "recv");
        auto before = snapshot(tmp.path() / "office");
        XmtReceivePlan plan;
        Status s = receiveTransmission(receiver, tmp.path() / "recv", plan);
        EXPECT_FALSE(s) << c.name;
        // rfind(prefix, 0) == 0 is a starts-with test, so only the start of the message is fixed.
        EXPECT_EQ(s.message().rfind(c.message, 0), 0u) << c.name << ": " << s.message();
        // A refused receive must leave every office file byte-identical.
        EXPECT_EQ(snapshot(tmp.path() / "office"), before) << c.name;
    }
}

TEST(XmtReceive, AWellOfAnotherStepRefusesTheRecords) {
    TempDir tmp;
    WellSession sender = writeSender(tmp.path() / "site" / "W1");
    // With a step of 1, the interval 1005 to 1025 spans (1025 - 1005) / 1 + 1 = 21 steps of this
    // well, but the transmission holds the sender's 5 records, so the records are refused as
    // damaged.
    SmallWell w; // step 1
    writeSmallWell(tmp.path() / "office" / "W1", w);
    WellSession receiver;
    receiver.dataPath = tmp.path() / "office" / "W1" / "W1.well";
    receiver.headerPath = tmp.path() / "office" / "W1" / "W1.hdr";
    ASSERT_TRUE(loadWellFiles(receiver));
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "recv", sent));
    auto before = snapshot(tmp.path() / "office");
    XmtReceivePlan plan;
    Status s = receiveTransmission(receiver, tmp.path() / "recv", plan);
    EXPECT_EQ(s.message(),
              "W1.well.xmt is damaged: it holds 5 records for an interval of 21 steps of this well");
    EXPECT_EQ(snapshot(tmp.path() / "office"), before);
}

TEST(XmtReceive, AMissingCurveTransmissionSkipsThatCurveOnly) {
    TempDir tmp;
    WellSession sender = writeSender(tmp.path() / "site" / "W1");
    WellSession receiver = writeReceiver(tmp.path() / "office" / "W1");
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "recv", sent));
    // Only the GAS curve's file is removed; the receive still succeeds, names it in missingCurves
    // and leaves the receiver's GAS file byte for byte.
    std::filesystem::remove(tmp.path() / "recv" / "W1.well.GAS.xmt");
    Bytes gasBefore;
    ASSERT_TRUE(fileio::readWhole(receiver.file(".GAS"), gasBefore));
    XmtReceivePlan plan;
    ASSERT_TRUE(receiveTransmission(receiver, tmp.path() / "recv", plan));
    EXPECT_EQ(plan.missingCurves, std::vector<std::string>{"W1.well.GAS.xmt"});
    Bytes gasAfter;
    ASSERT_TRUE(fileio::readWhole(receiver.file(".GAS"), gasAfter));
    EXPECT_EQ(gasAfter, gasBefore);
    EXPECT_EQ(readRecord(receiver, 2).LithoTextRecNo, 2); // the rest was received
}

TEST(XmtReceive, LoadingReplacesTheFilesOfAnOlderTransmissionOnlyWhenTheArchiveOpens) {
    TempDir tmp;
    WellSession sender = writeSender(tmp.path() / "site" / "W1");
    XmtSendResult sent;
    ASSERT_TRUE(writeTransmission(sender, 1005, 1025, tmp.path() / "send", sent));
    ZipArchiver archiver;
    const std::filesystem::path archive = tmp.path() / "t.zip", recv = tmp.path() / "recv";
    ASSERT_TRUE(StoreXMT(tmp.path() / "send", archive, archiver, "right", ArchiveEncryption::Aes256));
    std::filesystem::create_directories(recv);
    // This stale file is not in the archive; it must survive a failed load and be gone after a
    // good one.
    ASSERT_TRUE(fileio::writeWhole(recv / "W1.well.CUSTOM5.xmt", Bytes(40, 1)));

    Status wrong = LoadXMT(localFileSystem(), archive, recv, archiver, "wrong");
    EXPECT_FALSE(wrong);
    EXPECT_NE(wrong.message().find(xmt::kReadError), std::string::npos) << wrong.message();
    // The error must name the read failure but never echo the typed password.
    EXPECT_EQ(wrong.message().find("wrong"), std::string::npos) << "the password must not be shown";
    EXPECT_TRUE(std::filesystem::exists(recv / "W1.well.CUSTOM5.xmt"));
    EXPECT_FALSE(std::filesystem::exists(recv / "W1.well.xmt"));
    EXPECT_FALSE(std::filesystem::exists(recv / ".incoming"));

    EXPECT_EQ(LoadXMT(localFileSystem(), tmp.path() / "missing.zip", recv, archiver, "right").message(),
              xmt::kNoArchive);

    ASSERT_TRUE(LoadXMT(localFileSystem(), archive, recv, archiver, "right"));
    EXPECT_FALSE(std::filesystem::exists(recv / "W1.well.CUSTOM5.xmt")); // stale: not of this transmission
    std::vector<std::string> names;
    // After the good load, recv holds exactly as many .xmt files as writeTransmission produced.
    ASSERT_TRUE(listXmtFiles(localFileSystem(), recv, names));
    EXPECT_EQ(names.size(), sent.files.size());
}

} // namespace
} // namespace zel
