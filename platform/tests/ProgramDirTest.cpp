/*
 * Tests how the program finds its two folders (home, which receives the user's copies, and
 * shipped) from where the executable sits, the environment and a --home option, and how home is
 * seeded from shipped. Each test builds its trees under a temporary folder. An installation is an
 * executable in bin whose sibling share/zel exists; anything else counts as a build tree. The
 * environment comes from a lookup built over a map, so no test reads or changes the real process
 * environment. The seeding tests check which files are copied, which are kept, the permissions of
 * the folders made, and the error reported when a folder cannot be made.
 */
#include "platform/ProgramDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The lambda holds its own copy of vars. A name missing from the map gives nullopt, but a name
// mapped to "" gives an empty string, so a case can tell an unset variable from an empty one (the
// empty XDG_DATA_HOME case).
EnvironmentLookup environment(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end())
            return std::nullopt;
        return it->second;
    };
}

// Missing parent folders are made first. Writing in binary mode keeps the \r\n line ends byte for
// byte, and the temporary stream is closed at the end of the statement.
void writeText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Reads in binary mode, so a test can compare the \r\n endings exactly.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// An unpacked installation (PREFIX/bin beside PREFIX/share/zel) and a build tree (bin alone).
struct Trees {
    TempDir tmp;
    // Members are initialised in declaration order, so tmp exists before these paths are built
    // from it.
    fs::path installedExe = tmp.path() / "root" / "usr" / "bin" / "zelcli";
    fs::path share = tmp.path() / "root" / "usr" / "share" / "zel";
    fs::path buildExe = tmp.path() / "build" / "bin" / "zelcli";
    // Only share/zel and the build tree's bin folder are made. The installed usr/bin folder and
    // both executables are never created.
    Trees() {
        fs::create_directories(share);
        fs::create_directories(buildExe.parent_path());
    }
};

// A build tree keeps one folder: home and shipped are both the executable's bin folder, and --home
// moves both. An installation splits them. Shipped is PREFIX/share/zel. Home is $XDG_DATA_HOME/zel
// when that value is absolute and non-empty, else $HOME/.local/share/zel. --home replaces home
// only.
TEST(ProgramDirs, InstalledTreeSplitsTheFoldersAndTheBuildTreeKeepsOne) {
    Trees t;
    const fs::path buildBin = t.buildExe.parent_path();
    const fs::path other = t.tmp.path() / "other";
    struct Case {
        const char* name;
        fs::path exe;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        fs::path home, shipped;
    } cases[] = {
        {"build tree", t.buildExe, {"info", "W"}, {{"HOME", "/h"}}, buildBin, buildBin},
        {"build tree with --home",
         t.buildExe,
         {"--home", other.string(), "info", "W"},
         {{"HOME", "/h"}},
         other,
         other},
        {"installed, XDG_DATA_HOME",
         t.installedExe,
         {"info", "W"},
         {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}},
         "/x/data/zel",
         t.share},
        {"installed, HOME only",
         t.installedExe,
         {"info", "W"},
         {{"HOME", "/h"}},
         "/h/.local/share/zel",
         t.share},
        {"installed, empty XDG_DATA_HOME",
         t.installedExe,
         {"info", "W"},
         {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/zel",
         t.share},
        {"installed, relative XDG_DATA_HOME ignored",
         t.installedExe,
         {"info", "W"},
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/h"}},
         "/h/.local/share/zel",
         t.share},
        {"installed with --home",
         t.installedExe,
         {"info", "--home", other.string(), "W"},
         {{"HOME", "/h"}},
         other,
         t.share},
    };
    for (const Case& c : cases) {
        // A copy is made because resolveProgramDirs edits the list. Wherever --home DIR stood, it
        // is taken out, and what remains must read info W.
        std::vector<std::string> args = c.args;
        ProgramDirs dirs;
        // ASSERT ends the whole test on the first failing case, since the folders it would give
        // are meaningless.
        ASSERT_TRUE(resolveProgramDirs(args, c.exe, environment(c.env), dirs)) << c.name;
        EXPECT_EQ(dirs.home, c.home) << c.name;
        EXPECT_EQ(dirs.shipped, c.shipped) << c.name;
        EXPECT_EQ(args, (std::vector<std::string>{"info", "W"})) << c.name << ": --home DIR is taken out";
    }
}

TEST(ProgramDirs, InstalledWithoutAnyHomeIsRefused) {
    Trees t;
    // Neither environment yields an absolute base: the first has nothing, and the second has a
    // relative HOME and an empty XDG_DATA_HOME. An installation then has no home, and the status
    // is an invalid argument.
    for (const auto& env :
         {std::map<std::string, std::string>{},
          std::map<std::string, std::string>{{"HOME", "relative"}, {"XDG_DATA_HOME", ""}}}) {
        std::vector<std::string> args{"info"};
        ProgramDirs dirs;
        Status s = resolveProgramDirs(args, t.installedExe, environment(env), dirs);
        EXPECT_TRUE(s.isInvalidArgument()) << s.message();
    }
    // With --home the environment is not needed.
    std::vector<std::string> args{"--home", (t.tmp.path() / "h").string()};
    ProgramDirs dirs;
    // The folder named by --home does not exist, and resolution still succeeds.
    EXPECT_TRUE(resolveProgramDirs(args, t.installedExe, environment({}), dirs));
}

// installedShareDir accepts only an executable whose folder is bin and whose prefix holds
// share/zel. A share folder without zel, or share/zel beside an executable outside bin, gives
// nullopt.
TEST(ProgramDirs, ABinFolderWithoutShareZelIsNotAnInstallation) {
    TempDir tmp;
    fs::create_directories(tmp.path() / "usr" / "bin");
    fs::create_directories(tmp.path() / "usr" / "share"); // share/zel itself is missing
    EXPECT_EQ(installedShareDir(tmp.path() / "usr" / "bin" / "zel"), std::nullopt);
    fs::create_directories(tmp.path() / "app" / "share" / "zel");
    EXPECT_EQ(installedShareDir(tmp.path() / "app" / "zel"), std::nullopt) << "the executable is not in bin/";
}

// The shipped folder holds each seeded default (text ending in \r\n) plus a picture and a blank
// report that seeding must not copy. Neither data nor data/zel exists yet, so making them is part
// of every seeding test.
struct SeedFixture {
    TempDir tmp;
    ProgramDirs dirs{tmp.path() / "data" / "zel", tmp.path() / "share"};
    SeedFixture() {
        for (const char* name : kSeededFiles)
            writeText(dirs.shipped / name, std::string("shipped ") + name + "\r\n");
        writeText(dirs.shipped / "horzgrid.bmp", "BM");
        writeText(dirs.shipped / "Blanks" / "report.blank.fax.xls", "xls");
    }
};

TEST(SeedUserDir, FirstStartCopiesTheChangeableFilesOnly) {
    SeedFixture f;
    // Seeding makes both home and its parent data, so both are checked below. Masking with
    // perms::all drops the set-id and sticky bits before comparing with owner_all.
    ASSERT_TRUE(seedUserDir(f.dirs));
    for (const char* name : kSeededFiles)
        EXPECT_EQ(readText(f.dirs.home / name), std::string("shipped ") + name + "\r\n") << name;
    // Nothing else: pictures and blank reports are read from the shipped folder, and no scratch
    // file of the copies is left behind.
    std::set<std::string> names;
    // Only the top level is listed, so a copied Blanks folder would show up as one extra name.
    for (const auto& e : fs::directory_iterator(f.dirs.home))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>(std::begin(kSeededFiles), std::end(kSeededFiles)));
    // The levels created for the user are private to the user.
    for (const fs::path& dir : {f.dirs.home, f.dirs.home.parent_path()})
        EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all) << dir;
}

// The user's edited zel.dic survives. A default missing from the shipped folder is skipped, and
// the call still succeeds.
TEST(SeedUserDir, TheUsersOwnFilesAreKept) {
    SeedFixture f;
    writeText(f.dirs.home / "zel.dic", "my own words\r\n");
    fs::remove(f.dirs.shipped / "tucker.txt"); // a default the installation lacks is skipped
    ASSERT_TRUE(seedUserDir(f.dirs));
    EXPECT_EQ(readText(f.dirs.home / "zel.dic"), "my own words\r\n");
    EXPECT_EQ(readText(f.dirs.home / "baker.txt"), "shipped baker.txt\r\n");
    EXPECT_FALSE(fs::exists(f.dirs.home / "tucker.txt"));
    // A later start copies a default the user removed, and nothing else changes.
    fs::remove(f.dirs.home / "baker.txt");
    // A changed shipped default must not overwrite the user's copy: the second run copies back
    // only the file home lacks.
    writeText(f.dirs.shipped / "zel.dic", "a newer default\r\n");
    ASSERT_TRUE(seedUserDir(f.dirs));
    EXPECT_EQ(readText(f.dirs.home / "baker.txt"), "shipped baker.txt\r\n");
    EXPECT_EQ(readText(f.dirs.home / "zel.dic"), "my own words\r\n");
}

// A plain file named data stands where home's parent must be made, so creating the folder fails.
// The status is an I/O error whose message names that path.
TEST(SeedUserDir, AFolderThatCannotBeMadeIsReported) {
    SeedFixture f;
    writeText(f.tmp.path() / "data", "a file where the folder belongs");
    Status s = seedUserDir(f.dirs);
    EXPECT_TRUE(s.isIOError());
    EXPECT_NE(s.message().find((f.tmp.path() / "data").string()), std::string::npos) << s.message();
}

} // namespace
} // namespace zel
