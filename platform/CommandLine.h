// The command line, declared once. A program lists its commands with their positional arguments
// and options (type, range, choices, help text); one parser reads every command line against
// those declarations, and the usage lines, the help pages, the manual pages and the shell
// completion are all written from them, so none of these can drift from what is accepted.
//
// Grammar: "--name value", "--name=value", flags without a value, positionals in their order,
// "--" ending the options. A word that starts with "-" is never taken as a positional (a well
// called "--help" is never made); "-h"/"--help" anywhere before "--" asks for help.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zel {

enum class ArgKind {
    Text,       // any text
    Path,       // a file or folder
    Decimal,    // a plain decimal number within [min, max]
    Whole,      // a whole number within [min, max]
    Choice,     // one of choices
    ChoiceList, // a comma-separated list of choices (of anything when openChoices)
    Flag,       // an option without a value
};

struct ArgDecl {
    std::string name; // "--steps", or the placeholder of a positional ("WELLDIR")
    ArgKind kind = ArgKind::Text;
    std::string value; // placeholder of an option's value ("N"); empty for flags
    std::string help;
    std::vector<std::string> choices;
    bool openChoices = false; // the choices are examples; the command checks the rest
    std::optional<double> min, max;
    bool required = false;
    bool repeatable = false;
    bool inWell = false; // a depth that must lie within the well's own range
    std::vector<std::string> aliases;
    std::string fallback; // what applies when the option is not given, for the help text

    ArgDecl& req() {
        required = true;
        return *this;
    }
    ArgDecl& many() {
        repeatable = true;
        return *this;
    }
    ArgDecl& range(double low, double high) {
        min = low;
        max = high;
        return *this;
    }
    ArgDecl& alias(std::string a) {
        aliases.push_back(std::move(a));
        return *this;
    }
    ArgDecl& byDefault(std::string text) {
        fallback = std::move(text);
        return *this;
    }
    ArgDecl& depthInWell() {
        inWell = true;
        return *this;
    }
    ArgDecl& open() {
        openChoices = true;
        return *this;
    }
};

ArgDecl textArg(std::string name, std::string value, std::string help);
ArgDecl pathArg(std::string name, std::string value, std::string help);
ArgDecl decimalArg(std::string name, std::string value, std::string help, double min, double max);
ArgDecl wholeArg(std::string name, std::string value, std::string help, double min, double max);
ArgDecl choiceArg(std::string name, std::vector<std::string> choices, std::string help);
ArgDecl choiceListArg(std::string name, std::string value, std::vector<std::string> choices,
                      std::string help);
ArgDecl flagArg(std::string name, std::string help);

struct CommandDecl {
    std::string name;                 // "demo"; the program's own name for a program without commands
    std::string summary;              // one line
    std::string details;              // paragraphs for the help page and the manual, may be empty
    std::vector<ArgDecl> positionals; // required ones first; the last may be repeatable
    std::vector<ArgDecl> options;
    std::vector<std::vector<std::string>> exclusive;          // at most one of each group
    std::vector<std::vector<std::string>> oneOf;              // exactly one of each group
    std::vector<std::pair<std::string, std::string>> ordered; // first <= second when both given
};

// What a command line gave, by the options' main names, every value checked against its
// declaration.
class ParsedArgs {
  public:
    std::size_t positionalCount() const { return positionals_.size(); }
    const std::string& positional(std::size_t i) const { return positionals_.at(i); }
    bool has(const std::string& option) const { return values_.count(option) != 0; }
    // The option's last value, or fallback when it was not given.
    std::string text(const std::string& option, const std::string& fallback = {}) const;
    // A Decimal or Whole option's value, nothing when it was not given.
    std::optional<double> number(const std::string& option) const;
    // Every value of a repeatable option, or the items of a list option, in order.
    std::vector<std::string> all(const std::string& option) const;

    void addPositional(std::string v) { positionals_.push_back(std::move(v)); }
    void addValue(const std::string& option, std::string v) { values_[option].push_back(std::move(v)); }

  private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::vector<std::string>> values_;
};

struct ParseOutcome {
    enum class Kind { Run, Help, UsageError } kind = Kind::Run;
    ParsedArgs args;
    std::string error; // for UsageError: names the argument and what it expects
};

ParseOutcome parseCommandLine(const CommandDecl& decl, const std::vector<std::string>& words);

// A number as the command line takes it: one finite decimal number and nothing else (no "12x",
// "nan", "inf", "0x10", empty text).
std::optional<double> plainNumber(const std::string& text);

// The whole range of an option as the help shows it: "1–20000".
std::string rangeText(const ArgDecl& a);

// "zelcli demo WELLDIR [--steps N] [--curves N]" (program followed by the command's name unless
// they are the same).
std::string usageLine(const std::string& program, const CommandDecl& decl);
// The whole help page of one command: usage, summary, details, arguments and options.
std::string helpText(const std::string& program, const CommandDecl& decl);

// A program's description for its manual page and completion.
struct ProgramDecl {
    std::string name;        // "zelcli"
    std::string summary;     // for NAME
    std::string description; // paragraphs (blank line between)
    std::vector<ArgDecl> globalOptions;
    std::vector<CommandDecl> commands; // empty for a program without commands
    CommandDecl own;                   // the program's own arguments when it has no commands
    std::string exitStatus;            // paragraphs for EXIT STATUS
    std::string version;
};

// The manual page in troff (man(7)) for section 1.
std::string manPage(const ProgramDecl& program);
// A bash completion script: commands, their options, the choices of a choice option, files for a
// path.
std::string bashCompletion(const ProgramDecl& program);

} // namespace zel
