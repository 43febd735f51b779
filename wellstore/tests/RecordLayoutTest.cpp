// Byte layouts of the well's records against fixed byte patterns.
#include <gtest/gtest.h>

#include <random>

#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/RecordCodec.h"
#include "wellstore/ScaleTable.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellHeader.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// Reads pairs of hex digits and skips every other character, so spaces may group the bytes; an odd
// digit at the end is dropped.
Bytes hex(const std::string& s) {
    Bytes b;
    std::string digits;
    for (char c : s)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        b.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return b;
}

// Returns n bytes from position at as text, for comparing with expected strings.
std::string slice(const Bytes& b, std::size_t at, std::size_t n) {
    return std::string(b.begin() + at, b.begin() + at + n);
}

// mt19937 with a fixed seed gives the same bytes on each run, so a failure can be repeated; each
// output keeps only its low 8 bits.
Bytes randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 g(seed);
    Bytes b(n);
    for (auto& x : b)
        x = static_cast<std::uint8_t>(g());
    return b;
}

// Sets one field in each part of the header, encodes it, and checks every field at its fixed
// offset. Texts are padded with blanks to their width, and a flag of -1 is stored as two 0xFF
// bytes.
TEST(WellHeaderLayout, FieldsLandAtTheirOffsets) {
    WellHeader h;
    h.Company.set("Acme");
    h.WellName.set("Test 1");
    h.DlsLocation[6].set("5");
    h.NtsLocation[0].set("AB");
    h.LatLong[6].set("12");
    h.Uwi.set("100/01-02");
    h.Personnel[1].Name.set("Jane");
    h.Personnel[1].Flag = -1;
    h.OneGeologist = -1;
    h.SpudDate.set("01/02/2026  06:30 hrs");
    h.Casings[14].set("2250");
    h.TopDepth = 1000.5f;
    h.BottomDepth = 2000.0f;
    h.DisplayScale = 600;
    h.Units.set("meter");
    h.Cores[1].Recovered.set("9.5");
    h.LogRuns[2].Remarks.set("end");
    Bytes b = h.encode();
    ASSERT_EQ(b.size(), 2859u);

    struct Case {
        std::size_t offset;
        std::string bytes;
    } cases[] = {
        {0, "Acme" + std::string(56, ' ')},
        {60, "Test 1" + std::string(34, ' ')},
        {110 + 6 * 4, "5   "},
        {138, "AB   "},
        {173 + 6 * 5, "12   "},
        {448, "100/01-02" + std::string(11, ' ')},
        {708 + 38, "Jane" + std::string(16, ' ')},
        {708 + 38 + 36, std::string("\xff\xff", 2)},
        {898, std::string("\xff\xff", 2)},
        {940, "01/02/2026  06:30 hrs    "},
        {2068 + 14 * 6, "2250  "},
        {2158, std::string("\x00\x20\x7a\x44", 4)}, // 1000.5f
        {2162, std::string("\x00\x00\xfa\x44", 4)}, // 2000.0f
        {2166, std::string("\x58\x02", 2)},         // 600
        {2168, "meter"},
        {2173 + 70 + 65, "9.5  "},
        {2313 + 2 * 182 + 126, "end" + std::string(53, ' ')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slice(b, c.offset, c.bytes.size()), c.bytes) << "offset " << c.offset;
}

// Encoding what decode read from random bytes must give the same bytes back, for both the header
// and its extension, so decoding loses nothing that encode writes.
TEST(WellHeaderLayout, AnyBytesRoundTripUnchanged) {
    for (unsigned seed : {1u, 2u, 3u}) {
        Bytes b = randomBytes(WellHeader::kSize, seed);
        EXPECT_EQ(WellHeader::decode(b).encode(), b);
        Bytes x = randomBytes(HeaderExtension::kSize, seed);
        EXPECT_EQ(HeaderExtension::decode(x).encode(), x);
    }
}

// Blanks and NULs are trimmed from both ends of a text, and an all-zero field reads as empty.
TEST(WellHeaderLayout, TextsAreTrimmedOfBlanksAndNuls) {
    Bytes b(WellHeader::kSize, 0);
    std::memcpy(&b[60], "  Well A \0\0", 11);
    WellHeader h = WellHeader::decode(b);
    EXPECT_EQ(h.WellName.str(), "Well A");
    EXPECT_EQ(h.Company.str(), ""); // zero bytes: a field never written
}

// Input shorter than the header decodes as if padded with zero bytes, and encodes back as a
// full-size all-zero header.
TEST(WellHeaderLayout, ShortInputDecodesAsZeroPadded) {
    Bytes b = WellHeader{}.encode();
    Bytes shortInput(b.begin(), b.begin() + 100);
    EXPECT_EQ(WellHeader::decode(shortInput).TopDepth, 0.0f);
    EXPECT_EQ(WellHeader::decode(shortInput).encode(), Bytes(WellHeader::kSize, 0));
}

// The header extension is 13100 bytes, and each sample text must land at its fixed offset.
TEST(WellHeaderLayout, ExtensionFieldsLandAtTheirOffsets) {
    HeaderExtension x;
    x.AfeNumber.set("AFE1");
    x.MudCompany.set("Mud Co");
    x.SampleQualityMore[5].set("Poor");
    x.Comments[0].set("first");
    x.SurfaceCoordsMore[0].set("second line");
    x.BottomHoleCoordsMore[0].set("bh");
    Bytes b = x.encode();
    ASSERT_EQ(b.size(), 13100u);
    EXPECT_EQ(slice(b, 0, 4), "AFE1");
    EXPECT_EQ(slice(b, 24, 6), "Mud Co");
    EXPECT_EQ(slice(b, 152 + 5 * 20, 4), "Poor");
    EXPECT_EQ(slice(b, 11572, 5), "first");
    EXPECT_EQ(slice(b, 11740, 11), "second line");
    EXPECT_EQ(slice(b, 11908, 2), "bh");
}

// Decodes a fixed 56-byte depth record field by field, then encodes it again and must match every
// byte.
TEST(DepthRecordLayout, DecodesAndEncodesAFixedPattern) {
    const Bytes fixture = hex("03 05 01 34 65 07 00 00 0c 00 01 00 02 00 00 00 00 00 02 05 03 08 01 02 07"
                              " 20 20 20 20 20  2d 31 32 30 30 20 53 33 37 20 20 20 20 4d 20 20"
                              " 00 00 00 00 00 00 00 00 00 00");
    ASSERT_EQ(fixture.size(), 56u);
    DepthRecord r = DepthRecord::decode(fixture.data());
    EXPECT_EQ(r.LithUpper, 3);
    EXPECT_EQ(r.LithLower, 5);
    EXPECT_EQ(r.SymbolsUpper, (std::array<std::uint8_t, 3>{1, 52, 101}));
    EXPECT_EQ(r.SymbolsLower, (std::array<std::uint8_t, 3>{7, 0, 0}));
    EXPECT_EQ(r.LithoTextRecNo, 12);
    EXPECT_EQ(r.EngTextRecNo, (std::array<std::int16_t, 4>{1, 2, 0, 0}));
    EXPECT_EQ(r.OilStain, 2);
    EXPECT_EQ(r.PercentPorosity, 5);
    EXPECT_EQ(r.PorosityType, 3);
    EXPECT_EQ(r.GrainSize, 8);
    EXPECT_EQ(r.Sorting, 1);
    EXPECT_EQ(r.Roundness, 2);
    EXPECT_EQ(r.SneiderIndex, 7);
    EXPECT_EQ(r.DepthText.str(), "-1200");
    EXPECT_EQ(r.TopMark.str(), "S37");
    EXPECT_EQ(r.BottomMark.str(), "M");
    Bytes out(56);
    r.encode(out.data());
    EXPECT_EQ(out, fixture); // the zero bytes of Spare10 stay zero
}

// The litho record is 532 bytes and the engineering record 92. Each record's numeric part is
// compared with a fixed byte pattern, its text is blank-padded, and decoding the encoded bytes
// must give back an equal record.
TEST(TextRecordLayout, LithoAndEngRecordsMatchFixedPatterns) {
    LithoTextRecord l;
    l.InUse = -1;
    l.FontSize = 8;
    l.Height = 1200;
    l.Width = 2400;
    l.IntervalTop = 1000.0f;
    l.IntervalBottom = 1010.0f;
    l.LabelTop = 4200;
    l.Text.set("SS: f gr");
    Bytes b(532);
    l.encode(b.data());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 20),
              hex("ff ff 08 00 b0 04 60 09 00 00 7a 44 00 80 7c 44 68 10 00 00"));
    EXPECT_EQ(slice(b, 20, 9), "SS: f gr ");
    EXPECT_EQ(LithoTextRecord::decode(b.data()), l);

    EngTextRecord e;
    e.InUse = -1;
    e.FontSize = 10;
    e.LabelTop = 300.0f;
    e.Text.set(".RTrip");
    Bytes eb(92);
    e.encode(eb.data());
    EXPECT_EQ(Bytes(eb.begin(), eb.begin() + 12), hex("ff ff 0a 00 00 00 00 00 00 00 96 43"));
    EXPECT_EQ(slice(eb, 12, 7), ".RTrip ");
    EXPECT_EQ(EngTextRecord::decode(eb.data()), e);
}

// All 32 bytes of an encoded curve definition must match the pattern, and decoding it must give
// back the same definition.
TEST(CurveDefinitionLayout, MatchesAFixedPattern) {
    CurveDefinition d;
    d.Track = 2;
    d.Label.set("GR");
    d.Linear = -1;
    d.CurveUnits.set("API");
    d.GraphType = -1;
    d.LineStyle = 3;
    d.PointsPerStep = 4;
    d.PlotCurve = -1;
    d.Aggregation = 2;
    Bytes b(32);
    d.encode(b.data());
    EXPECT_EQ(b, hex("02 00 00 00 47 52 20 20 20 20 20 20 ff ff 41 50 49 20 20 20 20 20"
                     " ff ff 03 00 04 00 ff ff 02 00"));
    EXPECT_EQ(CurveDefinition::decode(b.data()), d);
}

// The table is 4050 bytes of 15-byte blank-padded elements; the two sets are checked at their
// computed offsets and in a full round trip.
TEST(ScaleTableLayout, ElementsAreIndexedItemFirst) {
    ScaleTable t;
    t.at(ScaleTable::Range, 1, 2).set("0-100");
    t.at(ScaleTable::Start, 10, 9).set("1000");
    Bytes b = t.encode();
    ASSERT_EQ(b.size(), 4050u);
    EXPECT_EQ(slice(b, 15 * (2 + 0 + 30), 15), "0-100" + std::string(10, ' '));
    EXPECT_EQ(slice(b, 15 * (0 + 27 + 240), 15), "1000" + std::string(11, ' '));
    EXPECT_EQ(ScaleTable::decode(b), t);
}

// LogTypes keeps eight lines ended by CRLF, empty slots included. The reader also accepts lines
// ended by LF alone and a file that stops early, leaving the missing slots empty. Custom colours
// are eight 4-byte values, low byte first.
TEST(CurveSlotFiles, LogTypesAndColorsRoundTrip) {
    testing::TempDir dir;
    auto lt = dir.path() / "w.well.LogTypes";
    CurveExtensions ext = {".GAS", ".ROP", "", ".TVD", "", "", "", ".SP"};
    ASSERT_TRUE(writeLogTypes(lt, ext));
    Bytes raw;
    fileio::readWhole(lt, raw);
    EXPECT_EQ(std::string(raw.begin(), raw.end()), ".GAS\r\n.ROP\r\n\r\n.TVD\r\n\r\n\r\n\r\n.SP\r\n");
    CurveExtensions back;
    ASSERT_TRUE(readLogTypes(lt, back));
    EXPECT_EQ(back, ext);

    // Files from other editors may end lines with LF alone and stop early.
    fileio::writeWhole(lt, hex("2e 47 41 53 0a 2e 52 4f 50"));
    ASSERT_TRUE(readLogTypes(lt, back));
    // Slots the file never reached read as empty.
    EXPECT_EQ(back, (CurveExtensions{".GAS", ".ROP", "", "", "", "", "", ""}));

    auto cc = dir.path() / "w.well.CustomColors";
    CustomColors colors = {0x0000FF, 0, 0, 0, 0, 0, 0, 0x123456};
    ASSERT_TRUE(writeCustomColors(cc, colors));
    fileio::readWhole(cc, raw);
    EXPECT_EQ(Bytes(raw.begin(), raw.begin() + 4), hex("ff 00 00 00"));
    // The last 4 bytes are the eighth colour.
    EXPECT_EQ(Bytes(raw.begin() + 28, raw.end()), hex("56 34 12 00"));
    CustomColors cback{};
    ASSERT_TRUE(readCustomColors(cc, cback));
    EXPECT_EQ(cback, colors);
}

// Writing record 3 into a new file grows it to three 56-byte records, and reading four records
// from record 2 gives blank records for unwritten places and past the end. Reading a missing file
// fails.
TEST(DepthRecordFile, ReadsPastTheEndAreBlankAndWritesExtend) {
    testing::TempDir dir;
    auto data = dir.path() / "w.well";
    DepthRecord r;
    r.LithLower = 9;
    ASSERT_TRUE(writeDepthRecords(data, 3, {r}));
    EXPECT_EQ(fileio::size(data).value(), 3 * 56u);
    std::vector<DepthRecord> got;
    ASSERT_TRUE(readDepthRecords(data, 2, 4, got));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0], DepthRecord{});
    EXPECT_EQ(got[1].LithLower, 9);
    EXPECT_EQ(got[2], DepthRecord{});
    EXPECT_EQ(got[3], DepthRecord{});
    EXPECT_FALSE(readDepthRecords(dir.path() / "missing.well", 1, 1, got));
}

} // namespace
} // namespace zel

namespace zel {
namespace {

// Each record's field list walks exactly its size, so no field is missing or doubled.
template <class R> void expectFieldListCoversTheRecord(const char* name) {
    // Eight guard bytes of 0xEE follow the record, so a write past kSize shows up.
    Bytes b(R::kSize + 8, 0xEE);
    // encode returns how many bytes it wrote, which must equal the record's size.
    EXPECT_EQ(codec::encode(R{}, b.data()), R::kSize) << name;
    std::size_t walked = 0;
    // decode reports through its pointer how many bytes its field list consumed.
    codec::decode<R>(b.data(), &walked);
    EXPECT_EQ(walked, R::kSize) << name;
    EXPECT_EQ(b[R::kSize], 0xEE) << name << " writes past its end";
}

// The same coverage check runs for each of these four record types.
TEST(RecordCodec, FieldListsCoverTheirRecordsExactly) {
    expectFieldListCoversTheRecord<DepthRecord>("DepthRecord");
    expectFieldListCoversTheRecord<CurveDefinition>("CurveDefinition");
    expectFieldListCoversTheRecord<LithoTextRecord>("LithoTextRecord");
    expectFieldListCoversTheRecord<EngTextRecord>("EngTextRecord");
}

} // namespace
} // namespace zel
