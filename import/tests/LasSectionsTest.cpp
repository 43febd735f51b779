/*
 * Checks two helpers used to read LAS headers: classifyLasSection turns a section title into a
 * kind, a key, an associated flag and a name, and parseLasHeaderLine splits a header line into
 * mnemonic, unit, value and description. Each test walks a table of cases and compares every
 * field, tagging a failure with its input text.
 */
#include "import/LasSections.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

// By these cases, only definition titles get a name. Version and other header titles get an empty
// key. Data titles take the upper-case key of their group, and a title with no group word, such as
// "~A  DEPTH  GR" or "~   DEPTH  TENSION", falls to LOG.
TEST(ClassifyLasSection, TitlesOfLas2And3) {
    using K = LasSectionKind;
    struct Case {
        const char* title;
        K kind;
        const char* key;
        bool associated;
        const char* name;
    };
    // Only titles carrying "| <definition>" are marked associated. "~ASCII | CURVE" counts too,
    // though its right side is not a _Definition title.
    const Case cases[] = {
        {"~VERSION INFORMATION", K::Version, "", false, ""},
        {"~Well Information", K::Other, "", false, ""},
        {"~PARAMETER INFORMATION", K::Other, "", false, ""},
        {"~Log_Parameter", K::Other, "", false, ""},
        {"~Other", K::Other, "", false, ""},
        {"~CURVE INFORMATION", K::Definition, "LOG", false, "CURVE"},
        {"~C", K::Definition, "LOG", false, "C"},
        {"~Log_Definition", K::Definition, "LOG", false, "Log"},
        {"~Drilling_Definition ", K::Definition, "DRILLING", false, "Drilling"},
        {"~Phase_Definition_RMDATA", K::Definition, "PHASE_RMDATA", false, "Phase_RMDATA"},
        {"~A  DEPTH  GR", K::Data, "LOG", false, ""},
        {"~ASCII Log Data", K::Data, "LOG", false, ""},
        {"~   DEPTH  TENSION", K::Data, "LOG", false, ""},
        {"~ASCII | CURVE", K::Data, "LOG", true, ""},
        {"~Log_Data", K::Data, "LOG", false, ""},
        {"~LOG_DATA | LOG_DEFINITION", K::Data, "LOG", true, ""},
        {"~Drilling_Data | Drilling_Definition", K::Data, "DRILLING", true, ""},
        {"~Drilling | Drilling_Definition", K::Data, "DRILLING", true, ""},
        {"~Core[2] | Core_Definition", K::Data, "CORE", true, ""},
        {"~Phase_data_RMDATA | Phase_Definition_RMDATA", K::Data, "PHASE_RMDATA", true, ""},
        {"~Tops_Data", K::Data, "TOPS", false, ""},
    };
    for (const Case& c : cases) {
        LasSectionTitle t = classifyLasSection(c.title);
        EXPECT_EQ(t.kind, c.kind) << c.title;
        EXPECT_EQ(t.key, c.key) << c.title;
        EXPECT_EQ(t.associated, c.associated) << c.title;
        EXPECT_EQ(t.name, c.name) << c.title;
    }
}

// The cases pin where the split falls. A blank right after the period leaves the unit empty, so
// "MD.  M" gives value "M". A value may hold blanks, as "123 456" shows. Braced format tags stay
// in the description. A line with no period or colon is the mnemonic alone.
TEST(ParseLasHeaderLine, MnemonicUnitValueDescription) {
    struct Case {
        const char* line;
        const char* mnemonic;
        const char* unit;
        const char* value;
        const char* description;
    };
    const Case cases[] = {
        {" STRT.M        1000.0 : START DEPTH", "STRT", "M", "1000.0", "START DEPTH"},
        {"NMR[3] .ms  123 456 : NMR Echo Array {A:10}", "NMR[3]", "ms", "123 456", "NMR Echo Array {A:10}"},
        {"MD.  M   : Measured Depth {F}", "MD", "", "M", "Measured Depth {F}"},
        {"GK      : GK", "GK", "", "", "GK"},
        {"TRACK", "TRACK", "", "", ""},
    };
    for (const Case& c : cases) {
        LasHeaderLine h = parseLasHeaderLine(c.line);
        EXPECT_EQ(h.mnemonic, c.mnemonic) << c.line;
        EXPECT_EQ(h.unit, c.unit) << c.line;
        EXPECT_EQ(h.value, c.value) << c.line;
        EXPECT_EQ(h.description, c.description) << c.line;
    }
}

} // namespace
} // namespace zel
