/*
 * Tests writeTransmission and StoreXMT. writeTransmission copies an interval of a well into a send
 * folder as .xmt files: a header of the interval's depths, one depth record and one curve block
 * per step, the linked description and note texts renumbered, and any expanded sample file.
 * StoreXMT archives the folder's .xmt files through an archiver. The wells are writeXmtWell's
 * 21-step well from 1000 to 1100, with records tagged by step so the tests can tell which ones
 * were copied.
 */
#include "transfer/xmt/XmtSend.h"

#include <gtest/gtest.h>

#include "platform/testing/ScriptedArchiver.h"
#include "transfer/xmt/XmtFiles.h"
#include "transfer/xmt/tests/XmtWells.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

using testing::putEng;
using testing::putLitho;
using testing::writeRecord;

Bytes fileBytes(const std::filesystem::path& p) {
    Bytes b;
    EXPECT_TRUE(fileio::readWhole(p, b)) << p;
    return b;
}

// Each record of the well carries its step in LithUpper, so the transmitted ones can be told apart.
void numberRecords(const WellSession& s) {
    for (std::int64_t k = 0; k < 21; ++k) {
        DepthRecord r;
        // Each tag is k + 1, so the record of step 10 at 1050 reads 11.
        r.LithUpper = static_cast<std::uint8_t>(k + 1);
        writeRecord(s, k, r);
    }
}

TEST(XmtSend, AnIntervalOfThreeStepsGivesThreeRecordsAndThreeBlocksPerCurve) {
    testing::TempDir tmp;
    WellSession s = testing::writeXmtWell(tmp.path() / "W1");
    numberRecords(s);
    std::vector<float> gas(21 * 10);
    for (std::size_t i = 0; i < gas.size(); ++i)
        gas[i] = static_cast<float>(i);
    ASSERT_TRUE(writeCurveSamples(s.file(".GAS"), 0, gas));

    XmtSendResult result;
    // Typed depths are rounded to hundredths: 1000.004 is 1000.
    ASSERT_TRUE(writeTransmission(s, 1000.004, 1010, tmp.path() / "send", result));
    // 1000 to 1010 covers the steps at 1000, 1005 and 1010.
    EXPECT_EQ(result.steps, 3);
    const std::filesystem::path send = tmp.path() / "send";
    EXPECT_EQ(fileBytes(send / "W1.well.hdr.xmt"), encodeXmtHeader(1000.0f, 1010.0f));
    Bytes records = fileBytes(send / "W1.well.xmt");
    ASSERT_EQ(records.size(), 3 * DepthRecord::kSize);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(DepthRecord::decode(records.data() + i * DepthRecord::kSize).LithUpper, i + 1);
    for (const char* ext : {".GAS", ".ROP", ".GAMMA", ".TVD"})
        EXPECT_EQ(fileBytes(send / (std::string("W1.well") + ext + ".xmt")).size(), 3 * kCurveStepBytes)
            << ext;
    Bytes g = fileBytes(send / "W1.well.GAS.xmt");
    EXPECT_EQ(getF32(g.data()), 0.0f);
    // Byte offset 4 * 29 is the 30th float, the last of three steps of ten samples, and its value
    // equals its index.
    EXPECT_EQ(getF32(g.data() + 4 * 29), 29.0f);
    // Empty text files; no expanded samples in this well.
    EXPECT_TRUE(fileBytes(send / "W1.well.ltxt.xmt").empty());
    EXPECT_TRUE(fileBytes(send / "W1.well.etxt.xmt").empty());
    EXPECT_FALSE(std::filesystem::exists(send / "W1.well.SPL1.xmt"));

    // An interval away from the top takes the records of its own depths.
    ASSERT_TRUE(writeTransmission(s, 1050, 1060, send, result));
    records = fileBytes(send / "W1.well.xmt");
    EXPECT_EQ(DepthRecord::decode(records.data()).LithUpper, 11);
}

TEST(XmtSend, TextLinksAreRenumberedInTheOrderOfUse) {
    testing::TempDir tmp;
    WellSession s = testing::writeXmtWell(tmp.path() / "W1");
    // There are eight texts of each kind, so the files show the new numbers rather than the source
    // numbers.
    for (int m = 1; m <= 8; ++m) {
        putLitho(s, m, "description " + std::to_string(m));
        putEng(s, m, "note " + std::to_string(m));
    }
    DepthRecord a, b, c;
    a.LithoTextRecNo = 7;
    a.EngTextRecNo = {5, 0, 2, 0};
    b.LithoTextRecNo = 3;
    c.LithoTextRecNo = 7; // the same description used again keeps its first number
    c.EngTextRecNo = {0, 0, 0, 5};
    writeRecord(s, 2, a);
    writeRecord(s, 3, b);
    writeRecord(s, 5, c);
    XmtSendResult result;
    ASSERT_TRUE(writeTransmission(s, 1005, 1030, tmp.path() / "send", result));
    // There are two descriptions (7 and 3) but three notes, because each note link gets a new
    // number. a's slot 0 becomes 1, its slot 2 becomes 2 and c's slot 3 becomes 3, so note 5 is
    // sent twice.
    EXPECT_EQ(result.lithoTexts, 2);
    EXPECT_EQ(result.engTexts, 3);

    const std::filesystem::path send = tmp.path() / "send";
    Bytes records = fileBytes(send / "W1.well.xmt");
    ASSERT_EQ(records.size(), 6 * DepthRecord::kSize);
    // Step 1 is the transmission's record 0, so steps 2, 3 and 5 sit at indexes 1, 2 and 4.
    auto rec = [&](int i) { return DepthRecord::decode(records.data() + i * DepthRecord::kSize); };
    EXPECT_EQ(rec(1).LithoTextRecNo, 1);
    EXPECT_EQ(rec(1).EngTextRecNo, (std::array<std::int16_t, 4>{1, 0, 2, 0}));
    EXPECT_EQ(rec(2).LithoTextRecNo, 2);
    EXPECT_EQ(rec(4).LithoTextRecNo, 1);
    EXPECT_EQ(rec(4).EngTextRecNo, (std::array<std::int16_t, 4>{0, 0, 0, 3}));
    EXPECT_EQ(rec(0).LithoTextRecNo, 0);

    Bytes lt = fileBytes(send / "W1.well.ltxt.xmt");
    ASSERT_EQ(lt.size(), 2 * LithoTextRecord::kSize);
    EXPECT_EQ(LithoTextRecord::decode(lt.data()).Text.str(), "description 7");
    EXPECT_EQ(LithoTextRecord::decode(lt.data() + LithoTextRecord::kSize).Text.str(), "description 3");
    Bytes et = fileBytes(send / "W1.well.etxt.xmt");
    ASSERT_EQ(et.size(), 3 * EngTextRecord::kSize);
    const char* notes[] = {"note 5", "note 2", "note 5"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(EngTextRecord::decode(et.data() + i * EngTextRecord::kSize).Text.str(), notes[i]);

    // The well itself is only read.
    EXPECT_EQ(testing::readRecord(s, 2).LithoTextRecNo, 7);
}

TEST(XmtSend, RangesOutsideTheWellAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        double from, to;
    } cases[] = {{995, 1010}, {1100, 1100}, {1050, 1105}, {1050, 1050}, {1060, 1050}, {990, 1000}};
    testing::TempDir tmp;
    WellSession s = testing::writeXmtWell(tmp.path() / "W1");
    for (const Case& c : cases) {
        XmtSendResult result;
        Status st = writeTransmission(s, c.from, c.to, tmp.path() / "send", result);
        EXPECT_EQ(st.message(), xmt::kBadRange) << c.from << " " << c.to;
        // After a refusal, nothing may exist, not even the send folder.
        EXPECT_FALSE(std::filesystem::exists(tmp.path() / "send")) << c.from << " " << c.to;
    }
}

TEST(XmtSend, CarriesTheExpandedSamplesAndOnlyTheCurvesInUse) {
    testing::TempDir tmp;
    WellSession s = testing::writeXmtWell(tmp.path() / "W1");
    // Empty slots are curves not in use, so only the GAS and TVD files are sent.
    s.curveExtensions = {".GAS", "", ".TVD", "", "", "", "", ""};
    Bytes spl = {'1', '0', '0', '0', ' ', 's', 's', '\r', '\n'};
    ASSERT_TRUE(fileio::writeWhole(s.file(".SPL1"), spl));
    XmtSendResult result;
    ASSERT_TRUE(writeTransmission(s, 1000, 1100, tmp.path() / "send", result));
    EXPECT_EQ(result.steps, 21);
    std::vector<std::string> names;
    ASSERT_TRUE(listXmtFiles(localFileSystem(), tmp.path() / "send", names));
    EXPECT_EQ(names, (std::vector<std::string>{"W1.well.GAS.xmt", "W1.well.SPL1.xmt", "W1.well.TVD.xmt",
                                               "W1.well.etxt.xmt", "W1.well.hdr.xmt", "W1.well.ltxt.xmt",
                                               "W1.well.xmt"}));
    // The sample file is copied byte for byte, CRLF included.
    EXPECT_EQ(fileBytes(tmp.path() / "send" / "W1.well.SPL1.xmt"), spl);
}

TEST(XmtSend, StoreArchivesEveryXmtFileOfTheSendFolderAndNothingElse) {
    testing::TempDir tmp;
    const std::filesystem::path send = tmp.path() / "send";
    std::filesystem::create_directories(send);
    // staging.zip is not .xmt and must stay out, while OLD.AM.XMT shows the extension is matched
    // regardless of case.
    for (const char* n : {"a.well.xmt", "3-5-2004.fax.AM.xls.xmt", "OLD.AM.XMT", "staging.zip"})
        ASSERT_TRUE(fileio::writeWhole(send / n, Bytes{'x'}));
    testing::ScriptedArchiver archiver;
    ASSERT_TRUE(StoreXMT(send, tmp.path() / "out.zip", archiver, "secret", ArchiveEncryption::Aes256));
    const auto& stored = archiver.archives.at(tmp.path() / "out.zip");
    EXPECT_EQ(stored.password, "secret");
    std::vector<std::string> names;
    for (const auto& e : stored.entries)
        names.push_back(e.first);
    EXPECT_EQ(names, (std::vector<std::string>{"3-5-2004.fax.AM.xls.xmt", "OLD.AM.XMT", "a.well.xmt"}));

    // The next archive call fails; StoreXMT returns the archiver's message, then a newline, then
    // kWriteError.
    archiver.failures.push_back(Status::ioError("disk full"));
    Status s = StoreXMT(send, tmp.path() / "out2.zip", archiver, "secret", ArchiveEncryption::Aes256);
    EXPECT_EQ(s.message(), std::string("disk full\n") + xmt::kWriteError);
}

} // namespace
} // namespace zel
