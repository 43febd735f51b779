/*
 * Tests createProjectDirectory. It asks the gateway for a name, upper-cases it, and makes that
 * folder under the given parent. It reuses an existing folder whose name matches ignoring case and
 * returns that folder's own spelling. Names containing '.' are refused with a warning. A slash, an
 * empty name or a cancelled prompt returns nothing with only the prompt shown, and every refusal
 * leaves the parent empty.
 */
#include "wells/create/ProjectDirectory.h"

#include <gtest/gtest.h>

#include "platform/testing/ScriptedGateway.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(ProjectDirectory, CreatesTheUpperCasedName) {
    testing::TempDir dir;
    testing::ScriptedGateway gw;
    // "hz 4-12" is expected back as "HZ 4-12".
    gw.inputs = {std::string("hz 4-12")};
    auto made = createProjectDirectory(dir.path(), gw);
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, dir.path() / "HZ 4-12");
    EXPECT_TRUE(std::filesystem::is_directory(*made));
    EXPECT_EQ(gw.texts(), std::vector<std::string>{"Enter the name of the new directory"});
}

TEST(ProjectDirectory, AnExistingDirectoryIsUsedAsItIs) {
    testing::TempDir dir;
    std::filesystem::create_directory(dir.path() / "Lateral");
    testing::ScriptedGateway gw;
    gw.inputs = {std::string("LATERAL")};
    auto made = createProjectDirectory(dir.path(), gw);
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, dir.path() / "Lateral");
    // One entry in the parent: the existing "Lateral" was reused, not joined by a new "LATERAL".
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProjectDirectory, RefusedNamesCreateNothing) {
    struct Case {
        std::optional<std::string> name;
        const char* message; // nullptr: none
    };
    const Case cases[] = {
        {std::string("well.1"), "Directory cannot contain a '.'"},
        {std::string(".."), "Directory cannot contain a '.'"},
        {std::string("a/b"), nullptr},
        {std::string(""), nullptr},
        {std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        testing::ScriptedGateway gw;
        gw.inputs = {c.name};
        EXPECT_FALSE(createProjectDirectory(dir.path(), gw));
        // The prompt is always the first shown text; a refused name with a reason adds a warning
        // as the second.
        ASSERT_EQ(gw.shown.size(), c.message ? 2u : 1u);
        if (c.message) {
            EXPECT_EQ(gw.shown[1].text, c.message);
            EXPECT_EQ(gw.shown[1].icon, Icon::Warning);
        }
        // No refused name may create anything.
        EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
}

} // namespace
} // namespace zel
