// Every zelcli command, driven from its own declaration: help, an empty line, an unknown option and
// each bad number, checked for the exit status, the message and that nothing was written.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "app/cli/ZelcliDeclarations.h"
#include "wellstore/tests/WellFixture.h"

namespace {

namespace fs = std::filesystem;

// Unlike CliTest, standard output and the error stream are kept apart.
struct CliResult {
    int status;
    std::string out, err;
};

// POSIX single quoting: each ' becomes '\'' (close, escaped quote, reopen). For example, it's
// becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs zelcli with HOME inside the scratch folder, so nothing outside it can be written.
CliResult zelcli(const fs::path& scratch, const std::vector<std::string>& words,
                 const std::string& input = {}) {
    // The error file sits beside scratch, not in it, so it never shows up in the trees compared
    // with tree().
    const fs::path errFile = scratch.parent_path() / "stderr.txt";
    // Running inside scratch with HOME there makes relative names such as WELL, and anything
    // written under HOME, land in the compared folder.
    std::string cmd = "cd " + quoted(scratch.string()) + " && HOME=" + quoted(scratch.string()) +
                      " XDG_DATA_HOME= timeout 60 " + std::string(ZELCLI_PATH);
    for (const auto& w : words)
        cmd += " " + quoted(w);
    cmd += " 2>" + quoted(errFile.string());
    // Without input, stdin is /dev/null, so a prompt reads end of file instead of waiting. With
    // input, printf feeds it through a pipe, and the parentheses keep the 2> redirect on zelcli.
    cmd = input.empty() ? cmd + " </dev/null" : "printf %s " + quoted(input) + " | (" + cmd + ")";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe.get())) > 0)
        out.append(buf.data(), n);
    // release hands the stream to an explicit pclose so the wait status is kept, and the deleter
    // does not close it a second time.
    const int status = pclose(pipe.release());
    std::string err;
    if (FILE* f = std::fopen(errFile.c_str(), "r")) {
        while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0)
            err.append(buf.data(), n);
        std::fclose(f);
    }
    // WEXITSTATUS takes the exit code out of the wait status pclose returns.
    return {WEXITSTATUS(status), out, err};
}

// Every file and folder under root with its size and modification time.
std::map<std::string, std::string> tree(const fs::path& root) {
    std::map<std::string, std::string> t;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        std::error_code ec;
        const auto size = e.is_regular_file() ? e.file_size(ec) : 0;
        t[fs::relative(e.path(), root).string()] =
            std::to_string(size) + "@" +
            std::to_string(fs::last_write_time(e.path(), ec).time_since_epoch().count());
    }
    return t;
}

// Only a command with a required positional or option, or a oneOf group, must refuse being run
// with no arguments.
bool requiresSomething(const zel::CommandDecl& c) {
    for (const auto& p : c.positionals)
        if (p.required)
            return true;
    for (const auto& o : c.options)
        if (o.required)
            return true;
    return !c.oneOf.empty();
}

class CommandLineTable : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch = dir.path() / "scratch";
        fs::create_directories(scratch);
        // Every test starts from a 40-step demo well named WELL inside scratch; its range is
        // 1000–1098 m, as a later message shows.
        ASSERT_EQ(zelcli(scratch, {"demo", "WELL", "--steps", "40"}).status, 0);
    }
    zel::testing::TempDir dir;
    fs::path scratch;
};

TEST_F(CommandLineTable, HelpEmptyLineUnknownOptionAndBadNumbersOfEveryCommand) {
    const auto before = tree(scratch);
    for (const zel::CommandDecl& c : zel::zelcliCommands()) {
        SCOPED_TRACE(c.name);
        for (const auto& help : std::vector<std::vector<std::string>>{
                 {c.name, "--help"}, {"help", c.name}, {c.name, "WELL", "-h"}}) {
            CliResult r = zelcli(scratch, help);
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(r.out.rfind("usage: zelcli " + c.name, 0), 0u) << r.out;
        }
        if (requiresSomething(c)) {
            CliResult empty = zelcli(scratch, {c.name});
            EXPECT_EQ(empty.status, 2) << empty.err;
            EXPECT_EQ(empty.err.rfind("zelcli " + c.name + ": ", 0), 0u) << empty.err;
        }
        // WELL is given so the only fault on the line is the unknown option.
        CliResult unknown = zelcli(scratch, {c.name, "WELL", "--no-such-option"});
        EXPECT_EQ(unknown.status, 2);
        EXPECT_NE(unknown.err.find("zelcli " + c.name + ": unknown option --no-such-option"),
                  std::string::npos)
            << unknown.err;
        for (const zel::ArgDecl& o : c.options) {
            if (o.kind != zel::ArgKind::Decimal && o.kind != zel::ArgKind::Whole)
                continue;
            // Empty text, trailing letters, hex, nan, inf and ±1e30 must each give exit 2 with a
            // message prefixed by the option's name.
            for (const std::string bad : {"12x", "nan", "inf", "", "0x10", "1e30", "-1e30"}) {
                CliResult r = zelcli(scratch, {c.name, "WELL", o.name, bad});
                EXPECT_EQ(r.status, 2) << o.name << " " << bad << "\n" << r.err;
                EXPECT_NE(r.err.find("zelcli " + c.name + ": " + o.name + ": "), std::string::npos)
                    << o.name << " " << bad << "\n"
                    << r.err;
            }
        }
    }
    // Hundreds of refused and help runs must leave scratch exactly as it was.
    EXPECT_EQ(tree(scratch), before);
}

TEST_F(CommandLineTable, ProgramHelpVersionAndUnknownCommand) {
    CliResult help = zelcli(scratch, {"--help"});
    EXPECT_EQ(help.status, 0);
    for (const zel::CommandDecl& c : zel::zelcliCommands())
        EXPECT_NE(help.out.find("  " + c.name + " "), std::string::npos) << c.name;
    CliResult version = zelcli(scratch, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zelcli " + zel::versionText() + "\n");
    CliResult none = zelcli(scratch, {});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("usage: zelcli"), std::string::npos);
    CliResult unknown = zelcli(scratch, {"frobnicate"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown command frobnicate"), std::string::npos);
}

// A name that looks like an option is never taken as a well: no folder "--help" or "-x" appears.
TEST_F(CommandLineTable, OptionLikeWordsAreNeverNames) {
    const auto before = tree(scratch);
    // --help after demo prints help rather than naming a well, and -x is an unknown option, not a
    // folder.
    EXPECT_EQ(zelcli(scratch, {"demo", "--help"}).status, 0);
    EXPECT_EQ(zelcli(scratch, {"demo", "-x"}).status, 2);
    EXPECT_EQ(tree(scratch), before);
}

// Depths are checked against the well's own range, and a range may not run backwards.
TEST_F(CommandLineTable, DepthsOutsideTheWellOrReversedAreRefused) {
    const auto before = tree(scratch);
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    // The reversed erase range is reported against --to, and the demo well's range 1000–1098 m
    // appears in the first message.
    const Case cases[] = {
        {{"print", "WELL", "--out", "x.pdf", "--from", "100", "--to", "200"},
         "zelcli print: --from: 100 is outside this well's 1000\u20131098 m"},
        {{"expand", "WELL", "--from", "1000", "--to", "5000"},
         "zelcli expand: --to: 5000 is outside this well's"},
        {{"erase", "WELL", "--from", "1010", "--to", "1000", "--fields", "oilstain"},
         "zelcli erase: --to: 1000"},
        {{"erase", "WELL", "--from", "1000", "--to", "1010", "--fields", "colour"},
         "zelcli erase: --fields: 'colour' is not one of"},
        {{"xmt-send", "WELL", "--from", "900", "--to", "1010", "--out", "x.zip"},
         "zelcli xmt-send: --from: 900"},
    };
    for (const Case& c : cases) {
        CliResult r = zelcli(scratch, c.words);
        EXPECT_EQ(r.status, 2) << c.words[0];
        // Each message must begin the error stream, not just occur in it.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
    EXPECT_EQ(tree(scratch), before);
}

// Files and wells that exist are replaced only with --replace.
TEST_F(CommandLineTable, ExistingOutputsAreKeptWithoutReplace) {
    // A file with known content makes log.png an existing output for render, print and xmt-send.
    std::FILE* f = std::fopen((scratch / "log.png").c_str(), "w");
    std::fputs("keep", f);
    std::fclose(f);
    const auto before = tree(scratch);
    struct Case {
        std::vector<std::string> words;
        std::string message;
    };
    const Case cases[] = {
        {{"demo", "WELL"}, "zelcli demo: a well exists in WELL (use --replace"},
        {{"render", "WELL", "--out", "log.png"}, "zelcli render: log.png exists (use --replace"},
        {{"print", "WELL", "--out", "log.png"}, "zelcli print: log.png exists (use --replace"},
        {{"xmt-send", "WELL", "--from", "1000", "--to", "1010", "--out", "log.png"},
         "zelcli xmt-send: log.png exists (use --replace"},
        {{"export", "WELL", "--out", ".", "--sql"}, "zelcli export: . already holds files (use --replace"},
    };
    for (const Case& c : cases) {
        CliResult r = zelcli(scratch, c.words);
        // These refusals exit 1, not 2: the line parsed, and the existing output is what stops
        // them.
        EXPECT_EQ(r.status, 1) << c.words[0] << "\n" << r.err;
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
    EXPECT_EQ(tree(scratch), before);
    // The same demo line with --replace succeeds, so the refusal came only from the existing well.
    EXPECT_EQ(zelcli(scratch, {"demo", "WELL", "--steps", "40", "--replace"}).status, 0);
}

// restore replaces a well only with --replace, and says when the well holds work newer than the
// archive.
TEST_F(CommandLineTable, RestoreKeepsAWellThatExistsAndSaysWhenItChanged) {
    const std::string home = scratch.string();
    // The archive password is read twice from the piped input, and the archive WELL.zip lands in
    // scratch.
    CliResult backup = zelcli(scratch, {"--home", home, "backup", "WELL", "--out", "."}, "pw\npw\n");
    ASSERT_EQ(backup.status, 0) << backup.err;
    CliResult same = zelcli(scratch, {"--home", home, "restore", "WELL.zip"});
    EXPECT_EQ(same.status, 1);
    EXPECT_NE(same.err.find("a well exists in "), std::string::npos) << same.err;
    // An unchanged well is refused without the "changed since" warning.
    EXPECT_EQ(same.err.find("changed since"), std::string::npos) << same.err;

    // Changing the header makes the well newer than the archive.
    ASSERT_EQ(zelcli(scratch, {"header", "WELL", "--set", "Company=Later"}).status, 0);
    const auto before = tree(scratch);
    CliResult changed = zelcli(scratch, {"--home", home, "restore", "WELL.zip"});
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(changed.err.find("changed since the archive was made"), std::string::npos) << changed.err;
    // Even the warned refusal writes nothing.
    EXPECT_EQ(tree(scratch), before);
    CliResult replaced = zelcli(scratch, {"--home", home, "restore", "WELL.zip", "--replace"});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
}

} // namespace

namespace {

// The README's command list is checked against the declarations, so it cannot drift: every
// command is named as "zelcli NAME" and every option of it appears.
TEST(CommandLineReadme, NamesEveryCommandAndOption) {
    // ZEL_SOURCE_DIR is a string literal joined to the file name at compile time.
    std::FILE* f = std::fopen(ZEL_SOURCE_DIR "/README.md", "r");
    ASSERT_NE(f, nullptr);
    std::string readme;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0)
        readme.append(buf.data(), n);
    std::fclose(f);
    for (const zel::CommandDecl& c : zel::zelcliCommands()) {
        // The opening backtick and trailing space require the command as written in code spans,
        // not a longer command that begins with its name.
        EXPECT_NE(readme.find("`zelcli " + c.name + " "), std::string::npos) << c.name;
        for (const zel::ArgDecl& o : c.options)
            EXPECT_NE(readme.find(o.name), std::string::npos) << c.name << " " << o.name;
    }
    for (const zel::ArgDecl& g : zel::zelcliGlobalOptions())
        EXPECT_NE(readme.find(g.name), std::string::npos) << g.name;
}

} // namespace
