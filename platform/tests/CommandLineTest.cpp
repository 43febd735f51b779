// The command-line parser on a small declaration: the grammar, the checks of each kind of value
// and the texts written from the declaration.
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zel {
namespace {

// Builds the declaration used by every test. It has a required path WELLDIR followed by any number
// of EXTRA words, two decimals limited to 0–5000, a whole number 1–9 defaulting to 1, a choice, a
// comma list, a repeatable --set, flags, and --out with the alias --to-file. The three trailing
// groups are what the tests below expect: --mono and --colour may not appear together; exactly one
// of --tcp and --serial is needed; and --to may not come out below --from.
CommandDecl sample() {
    CommandDecl d{"cut",
                  "cut a well",
                  "",
                  {pathArg("WELLDIR", "", "the well").req(), textArg("EXTRA", "", "more").many()},
                  {decimalArg("--from", "DEPTH", "top", 0, 5000),
                   decimalArg("--to", "DEPTH", "bottom", 0, 5000),
                   wholeArg("--copies", "N", "copies", 1, 9).byDefault("1"),
                   choiceArg("--paper", {"a4", "letter"}, "paper"),
                   choiceListArg("--slots", "SLOTS", {"1", "2", "3"}, "slots"),
                   textArg("--set", "F=V", "a field").many(), flagArg("--mono", "mono"),
                   flagArg("--colour", "colour"), pathArg("--out", "FILE", "out").alias("--to-file"),
                   flagArg("--tcp", "tcp"), flagArg("--serial", "serial")},
                  {{"--mono", "--colour"}},
                  {{"--tcp", "--serial"}},
                  {{"--from", "--to"}}};
    return d;
}

// A fresh declaration is built on every call, so nothing one case parses can carry into the next.
ParseOutcome parse(std::vector<std::string> words) {
    return parseCommandLine(sample(), words);
}

// Each spelling of an option is covered: --from=10 with the value inline, --to 20.5 with the value
// as the next word, --set repeated and collected in order, and --slots split at its comma.
// --to-file resolves to --out while --to stays --to, which shows names match whole words rather
// than prefixes.
TEST(CommandLine, ReadsEveryFormOfOptionAndPositional) {
    ParseOutcome o = parse({"W", "--from=10", "--to", "20.5", "--tcp", "--set", "A=1", "--set", "B=2",
                            "--slots", "1,3", "--to-file", "x.pdf", "--", "-odd", "--mono"});
    ASSERT_EQ(o.kind, ParseOutcome::Kind::Run) << o.error;
    // The three positionals are W, then -odd and --mono; the words after "--" all go to the
    // repeatable EXTRA.
    EXPECT_EQ(o.args.positionalCount(), 3u);
    EXPECT_EQ(o.args.positional(1), "-odd"); // after "--" a word is an argument, whatever it looks like
    EXPECT_EQ(o.args.positional(2), "--mono");
    EXPECT_FALSE(o.args.has("--mono"));
    EXPECT_EQ(*o.args.number("--from"), 10);
    EXPECT_EQ(*o.args.number("--to"), 20.5);
    EXPECT_EQ(o.args.all("--set"), (std::vector<std::string>{"A=1", "B=2"}));
    EXPECT_EQ(o.args.all("--slots"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(o.args.text("--out"), "x.pdf"); // an alias is kept under the option's own name
    // --paper was never given, so text returns the fallback passed in.
    EXPECT_EQ(o.args.text("--paper", "letter"), "letter");
}

// Help is returned even when the other words are wrong: "--from x" alone would be a usage error,
// and WELLDIR and the transport are missing. After "--", the word --help is only a positional.
TEST(CommandLine, HelpWinsUnlessAfterTheEndOfOptions) {
    EXPECT_EQ(parse({"--help"}).kind, ParseOutcome::Kind::Help);
    EXPECT_EQ(parse({"W", "--from", "x", "-h"}).kind, ParseOutcome::Kind::Help);
    ParseOutcome named = parse({"--tcp", "--", "--help"});
    ASSERT_EQ(named.kind, ParseOutcome::Kind::Run) << named.error;
    // Here "--help" fills WELLDIR, and --tcp meets the transport group, so the run succeeds.
    EXPECT_EQ(named.args.positional(0), "--help");
}

// Each kind of refusal appears once. The number cases show that syntax is checked before range:
// 1e30 passes as a plain decimal but fails the range, while +5, 0x10, nan, -inf and the empty text
// fail as text. Choices are case-sensitive, so A4 is refused. An option that is not .many() may
// not be given twice, and a flag refuses an =value.
TEST(CommandLine, RefusesWhatTheDeclarationDoesNotAllowAndSaysWhy) {
    const struct {
        std::vector<std::string> words;
        std::string error;
    } cases[] = {
        {{"--tcp"}, "missing WELLDIR (the well)"},
        {{"W"}, "needs one of --tcp, --serial"},
        {{"W", "--tcp", "--serial"}, "--tcp and --serial cannot be used together"},
        {{"W", "--tcp", "--mono", "--colour"}, "--mono and --colour cannot be used together"},
        {{"-W", "--tcp"}, "unknown option -W"},
        {{"W", "--tcp", "--from"}, "--from: needs a number from 0\u20135000"},
        {{"W", "--tcp", "--from", "12x"},
         "--from: '12x' is not a plain decimal number; expects a number from 0\u20135000"},
        {{"W", "--tcp", "--from", "0x10"}, "--from: '0x10' is not a plain decimal number"},
        {{"W", "--tcp", "--from", "nan"}, "--from: 'nan' is not a plain decimal number"},
        {{"W", "--tcp", "--from", "-inf"}, "--from: '-inf' is not a plain decimal number"},
        {{"W", "--tcp", "--from", ""}, "--from: '' is not a plain decimal number"},
        {{"W", "--tcp", "--from", "1e30"}, "--from: 1e30 is outside 0\u20135000"},
        {{"W", "--tcp", "--from", "+5"}, "--from: '+5' is not a plain decimal number"},
        {{"W", "--tcp", "--copies", "2.0"}, "--copies: '2.0' is not a whole number"},
        {{"W", "--tcp", "--copies", "10"}, "--copies: 10 is outside 1\u20139"},
        {{"W", "--tcp", "--paper", "A4"}, "--paper: 'A4' is not one of a4, letter"},
        {{"W", "--tcp", "--slots", "1,4"}, "--slots: '4' is not one of 1, 2, 3"},
        {{"W", "--tcp", "--slots", ","}, "--slots: needs a comma-separated list of 1, 2, 3"},
        {{"W", "--tcp", "--paper", "a4", "--paper", "a4"}, "--paper: given twice"},
        {{"W", "--tcp", "--mono=yes"}, "--mono: takes no value"},
        {{"W", "--tcp", "--from", "30", "--to", "20"}, "--to: 20 lies above --from 30"},
        {{"W", "--tcp", "--out", ""}, "--out: needs FILE, not an empty text"},
    };
    for (const auto& c : cases) {
        ParseOutcome o = parse(c.words);
        EXPECT_EQ(o.kind, ParseOutcome::Kind::UsageError) << c.error;
        // rfind(text, 0) returns 0 only when the message starts with the expected text, so a
        // message may carry further detail after it, as the '12x' case does.
        EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << o.error;
    }
}

TEST(CommandLine, TextsAreWrittenFromTheDeclaration) {
    const CommandDecl d = sample();
    // Traced from the declaration: the required positional is shown bare, and the repeatable one
    // as "[EXTRA] ...". Choice values are joined by |, and a repeatable option gets "...". The
    // alias does not appear. The one-of group is shown as a required alternative in parentheses.
    EXPECT_EQ(usageLine("zelcli", d),
              "zelcli cut WELLDIR [EXTRA] ... [--from DEPTH] [--to DEPTH] [--copies N] [--paper a4|letter] "
              "[--slots SLOTS] [--set F=V ...] [--mono] [--colour] [--out FILE] (--tcp | --serial)");
    const std::string help = helpText("zelcli", d);
    // The help line gives the range and the default, while the alias is listed after the option's
    // own description.
    EXPECT_NE(help.find("  --copies N              copies (1\u20139, default 1)"), std::string::npos) << help;
    EXPECT_NE(help.find("out; also --to-file"), std::string::npos) << help;

    ProgramDecl p;
    p.name = "zelcli";
    p.summary = "batch work";
    p.description = ".starts with a dot\n\nback\\slash and -dash";
    p.commands = {d};
    p.version = "1.2.3";
    const std::string man = manPage(p);
    // The man page has to begin with the .TH line: the program name in upper case, section 1, an
    // empty third field, then the name and the version.
    EXPECT_EQ(man.rfind(".TH ZELCLI 1 \"\" \"zelcli 1.2.3\"", 0), 0u) << man;
    // The description is escaped for roff: a line that starts with a dot gets \& in front of it, a
    // backslash becomes \e, and a hyphen becomes \-.
    EXPECT_NE(man.find("\\&.starts with a dot"), std::string::npos) << man; // not read as a request
    EXPECT_NE(man.find("back\\eslash and \\-dash"), std::string::npos) << man;
    EXPECT_NE(man.find(".SS cut"), std::string::npos) << man;
}

// The completion script is valid bash and offers the commands, the options and a choice's values.
TEST(CommandLine, CompletionOffersCommandsOptionsAndChoices) {
    ProgramDecl p;
    p.name = "zelcli";
    p.globalOptions = {pathArg("--home", "DIR", "home")};
    p.commands = {sample()};
    // The script is sourced by a real bash process, so the test needs bash on the machine.
    // COMP_WORDS and COMP_CWORD are set as the shell would set them, the completion function is
    // called, and COMPREPLY is printed one entry per line.
    const std::string script = bashCompletion(p);
    char dir[] = "/tmp/zelcompleteXXXXXX";
    // mkdtemp replaces the XXXXXX in place, which is why the template is a writable char array and
    // not a literal pointer.
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string file = std::string(dir) + "/zelcli";
    std::ofstream(file) << script;
    auto complete = [&](const std::string& words, int cword) {
        const std::string out = std::string(dir) + "/out";
        const std::string cmd =
            "bash -c 'source " + file + "; COMP_WORDS=(" + words + "); COMP_CWORD=" + std::to_string(cword) +
            "; _zelcli_complete; printf \"%s\\n\" \"${COMPREPLY[@]}\"' > " + out + " 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(complete("zelcli c", 1), "cut\n");
    // COMP_CWORD 5 points at "--pa". The global --home and its value are skipped to find the cut
    // command, and only cut's options that match are offered.
    EXPECT_EQ(complete("zelcli --home /x cut W --pa", 5), "--paper\n");
    // After --paper, the declared choice values that match the word so far are offered, rather
    // than option names.
    EXPECT_EQ(complete("zelcli cut W --paper l", 4), "letter\n");
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zel
