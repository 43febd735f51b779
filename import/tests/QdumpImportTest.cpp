/*
 * Exercises Qdump import in two ways: QdumpImportData on an in-memory source, and QdumpImportFile
 * on a written file. The tests pin down which rows land in ROP, GAS and GAS2, and how repeated
 * samples and rows past the bottom are handled. They also fix the exact error texts for short or
 * mistyped input, and show that a missing target curve stops the import before any row is read.
 */
#include "import/QdumpImport.h"

#include <gtest/gtest.h>

#include "import/tests/ImportFixture.h"
#include "wellstore/CurveFile.h"

namespace zel {
namespace {

using testing::ImportWell;
using Idx = std::vector<std::int64_t>;

// Adds a .GAS2 curve to the well so the dual kind has its third target.
ImportWell dualWell() {
    return ImportWell({1000, 1100, 240, "meter", {".GAS", ".ROP", ".GAS2", ".TVD"}});
}

TEST(QdumpImport, SingleFilamentWritesRopAndGasInRange) {
    ImportWell w;
    // Values may be separated by commas or spaces, and CRLF line ends are accepted.
    const char* dump = "1000.0, 12.5, 30\r\n"
                       "1000.5 13 31\r\n"
                       "1000.52,14,32\r\n" // the same sample as the row before: the later one wins
                       "1100.0,1,2\r\n"
                       "1100.5,9,9\r\n"; // below the bottom
    MemorySource src(dump);
    QdumpResult r;
    ASSERT_TRUE(QdumpImportData(src, w.session, QdumpKind::Single, nullptr, r));
    // Five groups are read, but the row below the bottom is not written, which leaves four.
    EXPECT_EQ(r.groups, 5);
    EXPECT_EQ(r.written, 4);
    // Only three samples change: 1000.5 and 1000.52 both fall on sample 5, and 1100.0 is sample
    // 1000, the last in the well.
    EXPECT_EQ(w.changed(".ROP"), (Idx{0, 5, 1000}));
    EXPECT_FLOAT_EQ(w.sample(".ROP", 5), 14);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 5), 32);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 1000), 2);
}

TEST(QdumpImport, DualFilamentAndValuesAcrossLines) {
    ImportWell w = dualWell();
    // Numbers are read as one stream, so a group may span lines, and the last group needs no line
    // end.
    MemorySource src("1001 1 2\n3\n1002,4,5,6");
    QdumpResult r;
    ASSERT_TRUE(QdumpImportData(src, w.session, QdumpKind::Dual, nullptr, r));
    EXPECT_FLOAT_EQ(w.sample(".ROP", 10), 1);
    EXPECT_FLOAT_EQ(w.sample(".GAS", 10), 2);
    EXPECT_FLOAT_EQ(w.sample(".GAS2", 10), 3);
    EXPECT_FLOAT_EQ(w.sample(".GAS2", 20), 6);
}

TEST(QdumpImport, InputErrorsKeepWhatWasWritten) {
    struct Case {
        const char* dump;
        QdumpKind kind;
        const char* message;
        Idx written;
    };
    // Each dump fails partway through. The expected indices list only the rows read before the
    // error, which stay written. A blank line counts as input past the end, like a short group.
    const Case cases[] = {
        {"1001,1,2\r\n1002,3,4\r\n\r\n",
         QdumpKind::Single,
         "Qdump input error#= 62 Input past end of file",
         {10, 20}},
        {"1001,1,2\n1002,3\n", QdumpKind::Single, "Qdump input error#= 62 Input past end of file", {10}},
        {"1001,1,2\n1002,x,4\n", QdumpKind::Single, "Qdump input error#= 13 Type mismatch", {10}},
        {"1001,1,2,3\n1002,1,2\n", QdumpKind::Dual, "Qdump2 input error#= 62 Input past end of file", {10}},
    };
    for (const Case& c : cases) {
        ImportWell w = dualWell();
        MemorySource src(c.dump);
        QdumpResult r;
        // The status is checked by its message text, which carries the Single or Dual prefix.
        Status s = QdumpImportData(src, w.session, c.kind, nullptr, r);
        EXPECT_EQ(s.message(), c.message) << c.dump;
        EXPECT_EQ(w.changed(".ROP"), c.written) << c.dump;
    }
}

TEST(QdumpImport, MissingTargetsAreNamedInTheEntrysWording) {
    struct Case {
        QdumpKind kind;
        const char* remove;
        const char* message;
    };
    const Case cases[] = {
        {QdumpKind::Single, ".ROP", "ROP file not available"},
        {QdumpKind::Single, ".GAS", "GAS file not available"},
        {QdumpKind::Dual, ".ROP", "ROP file missing"},
        {QdumpKind::Dual, ".GAS", "Total gas File missing"},
        {QdumpKind::Dual, ".GAS2", "Dual gas file missing"},
    };
    for (const Case& c : cases) {
        ImportWell w = dualWell();
        std::filesystem::remove(w.session.file(c.remove));
        auto dump = w.write("q.txt", "1001,1,2,3\n");
        QdumpResult r;
        // The dual kind words the same missing file differently from the single kind.
        EXPECT_EQ(QdumpImportFile(dump, w.session, c.kind, nullptr, r).message(), c.message);
        // No group is read when a target is missing, so the check comes before reading.
        EXPECT_EQ(r.groups, 0);
        for (const char* ext : {".ROP", ".GAS", ".GAS2"})
            if (std::string(ext) != c.remove) {
                EXPECT_TRUE(w.changed(ext).empty()) << ext;
            }
    }
    ImportWell w = dualWell();
    QdumpResult r;
    // A dump that cannot be opened fails and sets notOpened.
    EXPECT_FALSE(QdumpImportFile(w.dir.path() / "none.txt", w.session, QdumpKind::Single, nullptr, r));
    EXPECT_TRUE(r.notOpened);
}

} // namespace
} // namespace zel
