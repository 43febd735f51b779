/*
 * Tests the helpers around a transmission's extra files and password. addReports copies a date's
 * report files from a well's Records folder into the send folder under .xmt names, asking before
 * it replaces a copy or when a report is missing. receivedPrintouts orders received printouts, and
 * readTextLines reads them as lines. transmissionPassword takes the archive password from settings
 * or prompts for it. The ScriptedGateway records every message shown and answers prompts from
 * queued inputs and answers, so each test checks both the outcome and the exact prompts.
 */
#include <gtest/gtest.h>

#include "platform/MemSettings.h"
#include "platform/testing/ScriptedGateway.h"
#include "transfer/ArchivePassword.h"
#include "transfer/xmt/XmtFiles.h"
#include "transfer/xmt/XmtPassword.h"
#include "transfer/xmt/XmtReceive.h"
#include "transfer/xmt/XmtSend.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

void writeText(const std::filesystem::path& p, const std::string& s) {
    // Missing parent folders are created first, since fixtures write into Records and send folders
    // that do not exist yet.
    std::filesystem::create_directories(p.parent_path());
    ASSERT_TRUE(fileio::writeWhole(p, Bytes(s.begin(), s.end())));
}

std::string readText(const std::filesystem::path& p) {
    Bytes b;
    EXPECT_TRUE(fileio::readWhole(p, b)) << p;
    return std::string(b.begin(), b.end());
}

struct AddFixture {
    testing::TempDir tmp;
    // These members are initialised after tmp, their declaration order, so tmp.path() is ready
    // when they are built.
    std::filesystem::path records = tmp.path() / "W1" / "Records", send = tmp.path() / "send";
    testing::ScriptedGateway gateway;
    int created = 0;
    // Without a create callback, the default one only counts how often addReports asked for a
    // missing report to be made.
    AddReportOutcome add(const DateBoxes& d, bool pm, std::function<void()> create = nullptr) {
        return addReports(
            records, send, d, pm, gateway, create ? create : [this] { ++created; });
    }
};

TEST(XmtAddReport, CopiesTheSpreadsheetReportsOfTheDateUnderTheirOwnNames) {
    AddFixture f;
    // Only the PM files of 3-5-2004 qualify: the AM spreadsheet is left out, the typed report
    // 3-5-2004.PM becomes 3-5-2004.PM.XMT, and each .xls keeps its name with .xmt added.
    writeText(f.records / "3-5-2004.fax.PM.xls", "fax pm");
    writeText(f.records / "3-5-2004.hub.PM.xls", "hub pm");
    writeText(f.records / "3-5-2004.fax.AM.xls", "fax am");
    writeText(f.records / "3-5-2004.PM", "typed pm\r\n");
    EXPECT_EQ(f.add({"3", "5", "2004"}, true), AddReportOutcome::Added);
    EXPECT_TRUE(f.gateway.shown.empty());
    std::vector<std::string> names;
    ASSERT_TRUE(listXmtFiles(localFileSystem(), f.send, names));
    EXPECT_EQ(names, (std::vector<std::string>{"3-5-2004.PM.XMT", "3-5-2004.fax.PM.xls.xmt",
                                               "3-5-2004.hub.PM.xls.xmt"}));
    EXPECT_EQ(readText(f.send / "3-5-2004.hub.PM.xls.xmt"), "hub pm");
}

TEST(XmtAddReport, BoxesThatAreNotADateAreRefusedWithoutLookingOutsideRecords) {
    AddFixture f;
    // A report file beside the records folder that a crafted month box would reach.
    writeText(f.tmp.path() / "W1" / "x-5-2004.fax.AM.xls", "not a report of this well");
    // The boxes are joined with hyphens in box order. A box holding a path such as 3/../x is
    // refused as not a date, so the planted file beside Records is not copied and send is never
    // created.
    EXPECT_EQ(f.add({"3/../x", "5", "2004"}, false), AddReportOutcome::Failed);
    EXPECT_EQ(f.gateway.texts(), std::vector<std::string>{kNotADate + std::string("3/../x-5-2004")});
    EXPECT_FALSE(std::filesystem::exists(f.send));
    EXPECT_EQ(f.created, 0);
}

TEST(XmtAddReport, AMissingReportIsOfferedAndCopiedOnceMade) {
    AddFixture f;
    // A single No declines after one question about the missing report, without calling create.
    f.gateway.answers = {Answer::No};
    EXPECT_EQ(f.add({"3", "5", "2004"}, false), AddReportOutcome::Declined);
    EXPECT_EQ(f.gateway.texts(), std::vector<std::string>{xmt::kNoReport});
    EXPECT_EQ(f.created, 0);

    // Yes opens the report dialog; the question comes back until the report exists.
    f.gateway.shown.clear();
    // With two Yes answers, the first create call makes nothing, so the question comes again; the
    // second call writes the report, which is then copied.
    f.gateway.answers = {Answer::Yes, Answer::Yes};
    int calls = 0;
    auto create = [&] {
        if (++calls == 2)
            writeText(f.records / "3-5-2004.fax.AM.xls", "made");
    };
    EXPECT_EQ(f.add({"3", "5", "2004"}, false, create), AddReportOutcome::Added);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(readText(f.send / "3-5-2004.fax.AM.xls.xmt"), "made");
}

TEST(XmtAddReport, AReportAlreadyInSendIsReplacedOnlyAfterYes) {
    AddFixture f;
    writeText(f.records / "3-5-2004.fax.AM.xls", "new");
    writeText(f.send / "3-5-2004.fax.AM.xls.xmt", "old");
    // The existing copy in send triggers kOverwriteTarget on each attempt: No leaves "old" in
    // place, and Yes copies "new" over it.
    f.gateway.answers = {Answer::No};
    EXPECT_EQ(f.add({"3", "5", "2004"}, false), AddReportOutcome::Declined);
    EXPECT_EQ(readText(f.send / "3-5-2004.fax.AM.xls.xmt"), "old");
    f.gateway.answers = {Answer::Yes};
    EXPECT_EQ(f.add({"3", "5", "2004"}, false), AddReportOutcome::Added);
    EXPECT_EQ(readText(f.send / "3-5-2004.fax.AM.xls.xmt"), "new");
    EXPECT_EQ(f.gateway.texts(), (std::vector<std::string>{xmt::kOverwriteTarget, xmt::kOverwriteTarget}));
}

TEST(XmtPrintouts, MorningThenEveningReportsThenTheFirstSampleFile) {
    testing::TempDir tmp;
    // Expected order: morning reports before evening ones, a typed .XMT report ahead of a
    // spreadsheet within each, then the SPL1 sample file. W1.well.xmt is not a printout, and
    // spreadsheet is true only for the .xls copies.
    for (const char* n : {"W1.well.SPL1.xmt", "3-5-2004.hub.PM.xls.xmt", "3-5-2004.fax.AM.xls.xmt",
                          "3-4-2004.PM.XMT", "W1.well.xmt", "3-5-2004.AM.XMT"})
        writeText(tmp.path() / n, "x");
    auto printouts = receivedPrintouts(tmp.path());
    std::vector<std::pair<std::string, bool>> got;
    for (const auto& p : printouts)
        got.emplace_back(p.file.filename().string(), p.spreadsheet);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, bool>>{{"3-5-2004.AM.XMT", false},
                                                              {"3-5-2004.fax.AM.xls.xmt", true},
                                                              {"3-4-2004.PM.XMT", false},
                                                              {"3-5-2004.hub.PM.xls.xmt", true},
                                                              {"W1.well.SPL1.xmt", false}}));
}

TEST(XmtPrintouts, TextLinesAreReadFromTheAnsiCodePage) {
    testing::TempDir tmp;
    // The single byte 0xB0 must come back as the UTF-8 pair C2 B0; CRLF and a bare LF both end a
    // line, and the final unterminated line is kept.
    writeText(tmp.path() / "a.SPL1.xmt", "1000 ss, 5\xB0 dip\r\nsecond\nlast");
    std::vector<std::string> lines;
    ASSERT_TRUE(readTextLines(tmp.path() / "a.SPL1.xmt", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"1000 ss, 5\xC2\xB0 dip", "second", "last"}));
}

// Counts the password boxes, whose typing is not shown.
struct SecretGateway : testing::ScriptedGateway {
    std::size_t secretBoxes = 0;
    // The call is counted and forwarded to the plain input, so the same scripted inputs answer
    // password boxes.
    std::optional<std::string> inputSecret(const std::string& prompt, const std::string& caption) override {
        ++secretBoxes;
        return input(prompt, caption, {});
    }
};

TEST(XmtPassword, AnUnsetPasswordIsTypedTwiceAndStoredWhenSendingTypedOnceAndNotStoredWhenReceiving) {
    struct Case {
        std::vector<std::optional<std::string>> typed;
        // confirm true is the sending path, which asks twice and stores the result; false is the
        // receiving path, which asks once.
        bool confirm;
        const char* error; // empty when it succeeds
        const char* told;  // the refusal the prompt showed, if any
    } cases[] = {
        {{"pw1", "pw1"}, true, "", nullptr},
        {{"pw1", "pw2"}, true, xmt::kNoPassword, kArchivePasswordsDiffer},
        {{std::nullopt}, true, xmt::kNoPassword, nullptr},
        {{""}, false, xmt::kNoPassword, kArchivePasswordEmpty},
        {{"pw1"}, false, "", nullptr},
    };
    for (const Case& c : cases) {
        MemSettings settings;
        SecretGateway gateway;
        gateway.inputs.assign(c.typed.begin(), c.typed.end());
        ArchivePassword pw;
        Status s = transmissionPassword(settings, gateway, c.confirm, pw);
        EXPECT_EQ(s.message(), c.error);
        // Every refusal, including a mismatch or an empty password, comes back as a cancellation
        // rather than another kind of error.
        EXPECT_EQ(s.isCancelled(), !s.ok());
        EXPECT_TRUE(gateway.inputs.empty()); // asked as often as scripted, no more
        EXPECT_EQ(gateway.secretBoxes, c.typed.size());
        std::vector<std::string> told;
        for (const auto& shown : gateway.shown)
            if (!shown.question)
                told.push_back(shown.text);
        EXPECT_EQ(told, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
        // Typed once, it is kept only after it has opened a transmission (LoadXMT).
        EXPECT_EQ(settings.archivePassword().has_value(), s.ok() && c.confirm);
        if (s.ok()) {
            EXPECT_EQ(pw.text, "pw1");
            EXPECT_TRUE(pw.typedNow);
        }
    }
    // A stored password is returned without any prompt and marked as not typed now.
    MemSettings stored;
    ASSERT_TRUE(stored.setArchivePassword("kept"));
    testing::ScriptedGateway silent;
    ArchivePassword pw;
    ASSERT_TRUE(transmissionPassword(stored, silent, true, pw));
    EXPECT_EQ(pw.text, "kept");
    EXPECT_FALSE(pw.typedNow);
    EXPECT_TRUE(silent.shown.empty());
}

} // namespace
} // namespace zel
