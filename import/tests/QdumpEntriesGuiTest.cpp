/*
 * Checks the two Qdump menu entries through the GUI fixture. Each case builds a fresh well with
 * four curve files and may delete one of them. It then queues one chooser answer, either a written
 * dump or a cancel, runs the entry, and compares every text the gateway showed. A second test
 * checks that a good dump fills the ROP and GAS samples and triggers a reload, and that a missing
 * dump or a closed well shows nothing.
 */
#include "import/ui/QdumpEntries.h"

#include <gtest/gtest.h>

#include "import/tests/GuiFixture.h"

namespace zel {
namespace {

using testing::GuiWell;
using testing::SmallWell;

// Carries a .GAS2 curve besides .GAS, .ROP and .TVD, so both the single and the dual entry find
// their targets in the same well.
const SmallWell kDual{1000, 1100, 240, "meter", {".GAS", ".ROP", ".GAS2", ".TVD"}};

TEST(QdumpEntries, MessagesOfBothEntries) {
    struct Case {
        void (*entry)(ui::AppContext&);
        const char* dump; // nullptr: the choice is cancelled
        const char* remove;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {ui::importQdumpSingle, "1001,1,2\n", "", {"Qdump import done"}},
        {ui::importQdumpDual,
         "1001,1,2,3\n",
         "",
         {"Second gas reading is put in the gamma curve \nplease rename gamma curve gas2"}},
        {ui::importQdumpSingle, nullptr, "", {}},
        {ui::importQdumpSingle, "1001,1,2\n", ".GAS", {"GAS file not available"}},
        {ui::importQdumpDual, "1001,1,2,3\n", ".GAS2", {"Dual gas file missing"}},
        {ui::importQdumpDual, "1001,1,2,3\n\n", "", {"Qdump2 input error#= 62 Input past end of file"}},
    };
    for (const Case& c : cases) {
        GuiWell g(kDual);
        // An empty remove string leaves every file in place. Otherwise that curve file is deleted
        // before the entry runs, so its missing-file wording can be checked.
        if (*c.remove)
            std::filesystem::remove(g.session().file(c.remove));
        if (c.dump)
            g.chooser.answers = {g.well.write("q.txt", c.dump).string()};
        else
            g.chooser.answers = {std::nullopt};
        c.entry(g.ctx);
        // The whole vector is compared, so an extra or missing message fails the case; a cancelled
        // choice expects no text at all.
        EXPECT_EQ(g.gateway.texts(), c.shown) << (c.dump ? c.dump : "cancel");
    }
}

TEST(QdumpEntries, WritesAndReloadsOrStaysSilentForAMissingDump) {
    GuiWell g(kDual);
    g.chooser.answers = {g.well.write("q.txt", "1002,4,5\n").string()};
    ui::importQdumpSingle(g.ctx);
    // Depth 1002 falls on sample 20, as 1001 falls on sample 10 in the cases above.
    EXPECT_FLOAT_EQ(g.well.sample(".ROP", 20), 4);
    EXPECT_FLOAT_EQ(g.well.sample(".GAS", 20), 5);
    EXPECT_GE(g.reloads, 1);

    g.gateway.shown.clear();
    // A path that does not exist ends the entry quietly, unlike a missing curve file, which is
    // named in a message.
    g.chooser.answers = {(g.well.dir.path() / "gone.txt").string()};
    ui::importQdumpSingle(g.ctx);
    EXPECT_TRUE(g.gateway.shown.empty());

    GuiWell closed({}, false);
    ui::importQdumpDual(closed.ctx); // no well: the chooser is not even asked
    EXPECT_TRUE(closed.gateway.shown.empty());
}

} // namespace
} // namespace zel
