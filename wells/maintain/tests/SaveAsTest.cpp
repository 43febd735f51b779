// Saving a well under another name.
#include "wells/maintain/SaveAs.h"

#include <fstream>
#include <iterator>

#include "platform/testing/FileBytes.h"
#include "platform/testing/ScriptedGateway.h"
#include "wells/maintain/tests/MaintainFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

using testing::readFile;

TEST(SaveAs, NamesAndRenamedFiles) {
    struct NameCase {
        const char* typed;
        const char* name; // empty when refused
    };
    const NameCase names[] = {{"  new well ", "NEW WELL"},
                              {"abc-1", "ABC-1"},
                              {"", ""},
                              {"   ", ""},
                              {"a/b", ""},
                              {"a\\b", ""},
                              {"..", ""},
                              {"x..y", ""},
                              {"w.2", ""},
                              {"send", ""},
                              {" Blanks", ""},
                              {"recv", ""}};
    for (const NameCase& c : names) {
        std::string name;
        Status s = newWellName(c.typed, name);
        EXPECT_EQ(s.ok(), *c.name != '\0') << "\"" << c.typed << "\": " << s.message();
        if (s.ok()) {
            EXPECT_EQ(name, c.name);
        }
    }
    struct FileCase {
        const char* file;
        const char* renamed;
    };
    const FileCase files[] = {{"demo.hdr", "NEW.hdr"},
                              {"DEMO.well.GAS", "NEW.well.GAS"},
                              {"xdemox.txt", "xNEWx.txt"},
                              {"Wellfile.doc", "Wellfile.doc"},
                              {"demo.demo", "NEW.demo"}};
    for (const FileCase& c : files)
        EXPECT_EQ(renamedForWell(c.file, "DEMO", "NEW"), c.renamed) << c.file;
}

class SaveAsTest : public ::testing::Test {
  protected:
    testing::TempDir tmp;
    fs::path programDir = tmp.path() / "program";
    fs::path source = tmp.path() / "wells" / "DEMO";
    testing::ScriptedGateway gateway;
    WellSession session;

    void SetUp() override {
        fs::create_directories(programDir);
        testing::writeSmallWell(source);
        fs::create_directories(source / "records");
        std::ofstream(source / "records" / "Wellfile.doc") << "report";
        std::ofstream(source / "records" / "demo-am.xls") << "am";
        WellPaths p = wellPathsFor(source);
        session.headerPath = p.header;
        session.dataPath = p.data;
        ASSERT_TRUE(loadWellFiles(session).ok());
    }

    std::vector<std::string> tree(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            names.push_back(e.path().lexically_relative(dir).generic_string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveAsTest, CopiesTheTreeUnderTheNewNameAndTheOldWellStays) {
    const auto sourceBefore = tree(source);
    SaveAsResult r;
    ASSERT_TRUE(saveWellAs(localFileSystem(), session, programDir, "copy", gateway, r).ok());
    EXPECT_EQ(r.target, programDir / "COPY");
    EXPECT_EQ(tree(r.target),
              (std::vector<std::string>{"COPY.hdr", "COPY.well", "COPY.well.GAMMA", "COPY.well.GAS",
                                        "COPY.well.LogTypes", "COPY.well.ROP", "COPY.well.TVD", "records",
                                        "records/COPY-am.xls", "records/Wellfile.doc"}));
    EXPECT_EQ(readFile(r.target / "COPY.well"), readFile(source / "DEMO.well"));
    EXPECT_EQ(readFile(r.target / "records" / "COPY-am.xls"), "am");
    EXPECT_EQ(tree(source), sourceBefore);
    std::vector<std::string> top;
    for (const auto& e : fs::directory_iterator(programDir))
        top.push_back(e.path().filename().string());
    EXPECT_EQ(top, std::vector<std::string>{"COPY"}); // nothing left beside the new well
    WellSession copy;
    WellPaths p = wellPathsFor(r.target);
    copy.headerPath = p.header;
    copy.dataPath = p.data;
    EXPECT_TRUE(loadWellFiles(copy).ok());
    EXPECT_TRUE(gateway.shown.empty());
}

TEST_F(SaveAsTest, TheWellItselfIsRefusedAndAnExistingTargetIsWrittenOnlyAfterYes) {
    // The well kept in the program directory, saved under its own name.
    fs::path inProgram = programDir / "DEMO";
    fs::copy(source, inProgram, fs::copy_options::recursive);
    WellSession own = session;
    own.dataPath = wellPathsFor(inProgram).data;
    own.headerPath = wellPathsFor(inProgram).header;
    SaveAsResult r;
    Status s = saveWellAs(localFileSystem(), own, programDir, "demo", gateway, r);
    EXPECT_TRUE(s.isInvalidArgument());
    EXPECT_NE(s.message().find("names the well itself"), std::string::npos) << s.message();

    fs::create_directories(programDir / "OTHER");
    std::ofstream(programDir / "OTHER" / "mine.txt") << "mine";
    gateway.answers = {Answer::No};
    ASSERT_TRUE(saveWellAs(localFileSystem(), session, programDir, "other", gateway, r).ok());
    EXPECT_TRUE(r.declined);
    EXPECT_EQ(tree(programDir / "OTHER"), (std::vector<std::string>{"mine.txt"}));

    gateway.answers = {Answer::Yes};
    ASSERT_TRUE(saveWellAs(localFileSystem(), session, programDir, "other", gateway, r).ok());
    EXPECT_FALSE(r.declined);
    EXPECT_TRUE(fs::exists(programDir / "OTHER" / "OTHER.hdr"));
    EXPECT_TRUE(fs::exists(programDir / "OTHER" / "mine.txt"));
}

TEST_F(SaveAsTest, AFailedCopyLeavesNoHalfWell) {
    int failed = 0, done = 0;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        FaultyFileSystem faulty(localFileSystem());
        faulty.failWrite(n);
        SaveAsResult r;
        Status s = saveWellAs(faulty, session, programDir, "copy", gateway, r);
        if (s.ok()) {
            ++done;
            EXPECT_TRUE(fs::exists(programDir / "COPY" / "COPY.hdr"));
            fs::remove_all(programDir / "COPY");
        } else {
            ++failed;
            EXPECT_TRUE(fs::is_empty(programDir));
        }
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(done, 0); // the last attempts fail no write of the copy
}

} // namespace
} // namespace zel
