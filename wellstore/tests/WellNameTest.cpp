/*
 * Checks checkWellName. Empty names, names with any dot, slash, backslash or colon, and the
 * program's folder names in any letter case are refused as invalid arguments that quote the name.
 * Near names such as recv2 and non-ASCII bytes pass.
 */
#include "wellstore/WellName.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(WellName, RefusesDotsSeparatorsAndTheProgramsOwnFoldersInAnyCase) {
    struct Case {
        const char* name;
        const char* refusal; // part of the message; nullptr when the name is fine
    } cases[] = {
        {"W1", nullptr},
        {"1-2-3-4-5 W6", nullptr},
        {"Sendai", nullptr},
        {"recv2", nullptr},
        {"\xC3\x9C-WELL", nullptr},
        {"", "needs a name"},
        {"A.B", "cannot contain a '.'"},
        {".", "cannot contain a '.'"},
        {"..", "cannot contain a '.'"},
        {"a/b", "cannot contain"},
        {"a\\b", "cannot contain"},
        {"C:W", "cannot contain"},
        {"Blanks", "belongs to a folder of the program"},
        {"BLANKS", "belongs to a folder of the program"},
        {"send", "belongs to a folder of the program"},
        {"Recv", "belongs to a folder of the program"},
        {"clientlogos", "belongs to a folder of the program"},
    };
    for (const Case& c : cases) {
        Status s = checkWellName(c.name);
        if (!c.refusal) {
            EXPECT_TRUE(s.ok()) << c.name << ": " << s.message();
            continue;
        }
        EXPECT_TRUE(s.isInvalidArgument()) << c.name;
        EXPECT_NE(s.message().find(c.refusal), std::string::npos) << c.name << ": " << s.message();
        // An empty name has nothing to quote, so the quoted-name check runs only for names that
        // are not empty.
        if (*c.name) {
            EXPECT_NE(s.message().find(std::string("\"") + c.name + "\""), std::string::npos) << s.message();
        }
    }
}

} // namespace
} // namespace zel
