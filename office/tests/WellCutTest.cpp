// Cutting a well folder into the office's parts and joining them again: every file comes back
// byte for byte, whatever its length, and the digests move only with what changed.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "office/WellCut.h"
#include "office/WellJoin.h"
#include "office/tests/OfficeFixture.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/WellPaths.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::office {
namespace {

using testing::fileBytes;
using testing::putFile;

// Joins the parts and keys each result by its path, adding a trailing slash for a folder; that is
// the form folderBytes gives folder entries, as the restore loop in the digest test relies on.
std::map<std::string, Bytes> joined(const WellParts& parts) {
    std::vector<JoinedFile> files;
    Status s = joinWellParts(parts, files);
    EXPECT_TRUE(s.ok()) << s.message();
    std::map<std::string, Bytes> out;
    for (const JoinedFile& f : files)
        out[f.folder ? f.path + "/" : f.path] = f.bytes;
    return out;
}

// Adds n copies of value at the end of the file.
void append(const std::filesystem::path& p, std::size_t n, std::uint8_t value) {
    Bytes b = fileBytes(p);
    b.insert(b.end(), n, value);
    putFile(p, b);
}

// resize drops the bytes past n, or pads with zeros when n is larger than the file.
void truncateTo(const std::filesystem::path& p, std::size_t n) {
    Bytes b = fileBytes(p);
    b.resize(n);
    putFile(p, b);
}

TEST(WellCut, JoiningThePartsGivesEveryFileBackByteForByte) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& dir)> alter;
    };
    // Each case alters a fresh demo well: data, curve or description files that are longer or
    // shorter than the 300 steps, cut mid-record or emptied, plus extra folders and files. The
    // join must still give every byte back.
    const Case cases[] = {
        {"as written", [](const auto&) {}},
        // Creation fills the data file in blocks, past the last step.
        {"data file longer than the well", [](const auto& d) { append(d / "DEMO.well", 3 * 56 + 10, 0x11); }},
        {"data file ending inside a record",
         [](const auto& d) { truncateTo(d / "DEMO.well", 56 * 100 + 20); }},
        {"data file empty", [](const auto& d) { truncateTo(d / "DEMO.well", 0); }},
        {"curve file ending inside a step",
         [](const auto& d) { truncateTo(d / "DEMO.well.GAS", 40 * 50 + 7); }},
        {"curve file longer than the well", [](const auto& d) { append(d / "DEMO.well.ROP", 45, 0x42); }},
        {"description file ending inside a record",
         [](const auto& d) { append(d / "DEMO.well.ltxt", 100, 0x20); }},
        {"folders and files besides the well's own",
         [](const auto& d) {
             // Adds a nested empty folder, a 3000-byte document, a CRLF text and an empty file, so
             // folders, line ends and zero-length files must all survive.
             std::filesystem::create_directories(d / "records" / "sub" / "empty");
             putFile(d / "records" / "DEMO_Wellfile.doc", Bytes(3000, 0xd0));
             putFile(d / "notes-1.txt", {'a', '\r', '\n'});
             putFile(d / "notes.txt", {});
         }},
    };
    for (const Case& c : cases) {
        zel::testing::TempDir tmp;
        const auto dir = testing::demoWell(tmp.path());
        c.alter(dir);
        // A link leading out of the well and round in a circle is not part of it.
        std::filesystem::create_directory_symlink("..", dir / "records" / "up");
        const auto expected = testing::folderBytes(dir, false);
        WellParts parts;
        Status s = cutWellFolder(dir, parts);
        ASSERT_TRUE(s.ok()) << c.name << ": " << s.message();
        // The step count stays 300 in every case, even with an empty data file, so it does not
        // follow from the data file's length alone.
        EXPECT_EQ(parts.steps.size(), 300u) << c.name;
        EXPECT_EQ(joined(parts), expected) << c.name;
    }
}

TEST(WellCut, StepsAreKeyedByDepthInHundredthsAndHoldTheirRecordAndEverySample) {
    zel::testing::TempDir tmp;
    const auto dir = testing::demoWell(tmp.path());
    WellParts parts;
    ASSERT_TRUE(cutWellFolder(dir, parts).ok());
    ASSERT_EQ(parts.steps.size(), 300u);
    // Depths are in hundredths of a metre: 100000 is 1000.00 m, and the 2 m step makes the next
    // depth 100200.
    EXPECT_EQ(parts.steps.front().depth, 100000); // 1000.00 m, step 2 m
    EXPECT_EQ(parts.steps[1].depth, 100200);
    const Bytes data = fileBytes(dir / "DEMO.well");
    // Step k's record is bytes k*56 to (k+1)*56 of DEMO.well; for step 7 that is bytes 392 to 448.
    EXPECT_EQ(parts.steps[7].record, Bytes(data.begin() + 7 * 56, data.begin() + 8 * 56));
    ASSERT_EQ(parts.steps[7].curves.size(), 8u);
    const auto gas = std::find_if(parts.steps[7].curves.begin(), parts.steps[7].curves.end(),
                                  [](const CurveStep& c) { return c.curve == "GAS"; });
    ASSERT_NE(gas, parts.steps[7].curves.end());
    const Bytes gasFile = fileBytes(dir / "DEMO.well.GAS");
    // Each curve file gives a step 40 bytes, so step 7's GAS samples are bytes 280 to 320.
    EXPECT_EQ(gas->samples, Bytes(gasFile.begin() + 7 * 40, gasFile.begin() + 8 * 40));
    EXPECT_EQ(parts.description.key, "100/04-12-048-03W5/00");
    EXPECT_EQ(parts.description.folder, "DEMO");
    ASSERT_EQ(parts.description.curves.size(), 8u);
    // The curve's name is its file extension without the dot.
    EXPECT_EQ(parts.description.curves[0].extension, ".GAS");
    EXPECT_EQ(parts.description.curves[0].curve, "GAS");
}

// The depths, text keys and file paths whose digests differ between two cuts; default equality
// lets a case compare all three sets at once.
struct Changed {
    std::set<std::int64_t> steps;
    std::set<TextKey> texts;
    std::set<std::string> files;
    bool operator==(const Changed&) const = default;
};

// Compares part by part at the same index, so both cuts must hold equal numbers of steps, texts
// and files; the test asserts this before it calls.
Changed changedBetween(const WellParts& a, const WellParts& b) {
    Changed c;
    for (std::size_t i = 0; i < a.steps.size(); ++i)
        if (a.steps[i].hash != b.steps[i].hash)
            c.steps.insert(a.steps[i].depth);
    for (std::size_t i = 0; i < a.texts.size(); ++i)
        if (a.texts[i].hash != b.texts[i].hash)
            c.texts.insert(a.texts[i].key());
    for (std::size_t i = 0; i < a.files.size(); ++i)
        if (a.files[i].hash != b.files[i].hash)
            c.files.insert(a.files[i].path);
    return c;
}

void flipByte(const std::filesystem::path& p, std::size_t at) {
    Bytes b = fileBytes(p);
    // 0x5a is nonzero, so the flip always changes the byte.
    b.at(at) ^= 0x5a;
    putFile(p, b);
}

TEST(WellCut, ADigestChangesOnlyWithThePartItCovers) {
    zel::testing::TempDir tmp;
    const auto dir = testing::demoWell(tmp.path());
    WellParts before;
    ASSERT_TRUE(cutWellFolder(dir, before).ok());
    // A step that links to a description, and every step that links to the same one.
    std::size_t described = 0;
    // Finds the first step whose record names a description, that is, one whose LithoTextRecNo is
    // above zero; the assertion after the loop fails if no step does.
    while (described < before.steps.size() &&
           DepthRecord::decode(before.steps[described].record.data()).LithoTextRecNo <= 0)
        ++described;
    ASSERT_LT(described, before.steps.size());
    const std::int16_t text = DepthRecord::decode(before.steps[described].record.data()).LithoTextRecNo;
    // Every step that names the same description; all of their digests should move with it.
    std::set<std::int64_t> linking;
    for (const StepPart& s : before.steps)
        if (DepthRecord::decode(s.record.data()).LithoTextRecNo == text)
            linking.insert(s.depth);

    struct Case {
        const char* name;
        std::function<void()> alter;
        Changed want;
    };
    const Case cases[] = {
        {"a byte of step 12's record",
         [&] { flipByte(dir / "DEMO.well", 12 * 56 + 20); },
         {{before.steps[12].depth}, {}, {}}},
        {"a sample of step 40",
         [&] { flipByte(dir / "DEMO.well.GAMMA", 40 * 40 + 13); },
         {{before.steps[40].depth}, {}, {}}},
        {"the description a step links to",
         [&] { flipByte(dir / "DEMO.well.ltxt", static_cast<std::size_t>(text - 1) * 532 + 30); },
         {linking, {{TextFile::Litho, text}}, {}}},
        {"the header's company", [&] { flipByte(dir / "DEMO.hdr", 3); }, {{}, {}, {"DEMO.hdr"}}},
        {"bytes past the last step of a curve",
         [&] { append(dir / "DEMO.well.TVD", 4, 0); },
         {{}, {}, {"DEMO.well.TVD"}}},
    };
    for (const Case& c : cases) {
        // The folder is saved before each case and its files are written back after it, so every
        // case starts from the unaltered well; folder entries, which end in a slash, are skipped.
        const auto saved = testing::folderBytes(dir);
        c.alter();
        WellParts after;
        ASSERT_TRUE(cutWellFolder(dir, after).ok()) << c.name;
        ASSERT_EQ(after.steps.size(), before.steps.size());
        ASSERT_EQ(after.texts.size(), before.texts.size());
        ASSERT_EQ(after.files.size(), before.files.size());
        EXPECT_EQ(changedBetween(before, after), c.want) << c.name;
        for (const auto& [path, bytes] : saved)
            if (path.back() != '/')
                putFile(dir / path, bytes);
    }
}

TEST(WellCut, TheWellIsKnownByItsUwiElseItsLocationAndAWellWithNeitherIsRefused) {
    struct Case {
        const char* name;
        std::function<void(WellHeader&)> set;
        const char* key;
    };
    // Cases go from the UWI to the survey location to free text. A free text location loses its
    // surrounding spaces, and a header with none of these gives an empty key.
    const Case cases[] = {
        {"uwi in two parts",
         [](WellHeader& h) {
             // The UWI's last part is set in NtsLocation[0], and the key joins the two parts:
             // "100/04-12-048-03W5/" and "00" give "100/04-12-048-03W5/00".
             h.Uwi.set("100/04-12-048-03W5/");
             h.NtsLocation[0].set("00");
         },
         "100/04-12-048-03W5/00"},
        {"survey location",
         [](WellHeader& h) {
             for (int i = 0; i < 7; ++i)
                 h.DlsLocation[i].set(std::vector<const char*>{"00", "100", "04", "12", "048", "03", "5"}[i]);
         },
         "10000/04-12-048-03 W5"},
        {"free text location", [](WellHeader& h) { h.LocationText.set("  Pad 7, slot 3 "); },
         "Pad 7, slot 3"},
        {"neither", [](WellHeader&) {}, ""},
    };
    for (const Case& c : cases) {
        WellHeader h;
        c.set(h);
        EXPECT_EQ(wellKeyOf(h), c.key) << c.name;
    }
    zel::testing::TempDir tmp;
    // A small well whose header yields no key; cutting it must be refused rather than produce
    // parts under an empty key.
    zel::testing::writeSmallWell(tmp.path() / "BLANK");
    WellParts parts;
    Status s = cutWellFolder(tmp.path() / "BLANK", parts);
    EXPECT_TRUE(s.isInvalidArgument());
    EXPECT_NE(s.message().find("neither a unique well identifier nor a location"), std::string::npos)
        << s.message();
}

TEST(WellJoin, PartsThatDoNotFitTogetherAreRefusedNamingTheFile) {
    zel::testing::TempDir tmp;
    const auto dir = testing::demoWell(tmp.path());
    WellParts good;
    ASSERT_TRUE(cutWellFolder(dir, good).ok());
    ASSERT_GE(good.texts.size(), 3u);
    // Finds a file part by its path. A missing path fails the test, and the lambda then returns
    // index 0 so that it still has a value to return.
    auto fileIndex = [&](const std::string& path) {
        for (std::size_t i = 0; i < good.files.size(); ++i)
            if (good.files[i].path == path)
                return i;
        ADD_FAILURE() << path;
        return std::size_t{0};
    };
    struct Case {
        const char* name;
        std::function<void(WellParts&)> spoil;
        const char* file;
        const char* why;
    };
    // Text records are numbered from 1, so erasing index 1 loses record 2. A 10-byte record at
    // step 5, followed by full records, cannot be the cut-short end of the file.
    const Case cases[] = {
        {"a text record missing", [](WellParts& p) { p.texts.erase(p.texts.begin() + 1); }, "DEMO.well.ltxt",
         "record 2 is missing"},
        {"a file length that does not add up",
         [&](WellParts& p) { p.files[fileIndex("DEMO.well.GAS")].size += 1; }, "DEMO.well.GAS", "bytes of"},
        {"a short record before a full one", [](WellParts& p) { p.steps[5].record.resize(10); }, "DEMO.well",
         "a step follows the end of the file"},
        {"a whole file cut short", [&](WellParts& p) { p.files[fileIndex("DEMO.hdr")].content.pop_back(); },
         "DEMO.hdr", "bytes of"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one case's spoil from adding to the next.
        WellParts p = good;
        c.spoil(p);
        std::vector<JoinedFile> files;
        Status s = joinWellParts(p, files);
        EXPECT_TRUE(s.isCorruption()) << c.name;
        EXPECT_NE(s.message().find(c.file), std::string::npos) << c.name << ": " << s.message();
        EXPECT_NE(s.message().find(c.why), std::string::npos) << c.name << ": " << s.message();
    }
}

} // namespace
} // namespace zel::office
