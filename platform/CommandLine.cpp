/*
 * Parses command lines against declarations and writes usage and help texts, a troff manual page
 * and a bash completion script from the same declarations. The *Arg helpers build ArgDecl values.
 * parseCommandLine first looks for a help request, then reads options with values checked by
 * checkValue, then positionals. After that it checks the cross-option rules: exclusive groups,
 * one-of groups, required options and ordered pairs. It stops at the first problem with a usage
 * error. ParsedArgs keeps every value of an option in the order given, and its single-value
 * readers take the last one.
 */
#include "platform/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace zel {
namespace {

ArgDecl make(std::string name, ArgKind kind, std::string value, std::string help) {
    ArgDecl a;
    a.name = std::move(name);
    a.kind = kind;
    a.value = std::move(value);
    a.help = std::move(help);
    return a;
}

bool isOptionWord(const std::string& w) {
    // A lone "-" is not an option word, so it passes as a positional.
    return w.size() > 1 && w[0] == '-';
}

std::string numberText(double v) {
    char buf[64];
    // %.10g keeps bounds short: 0.5 prints as 0.5 and 1e6 as 1000000.
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string joined(const std::vector<std::string>& items, const char* sep) {
    // The separator goes only between items, so a single item comes back as it is.
    std::string out;
    for (const auto& i : items)
        out += (out.empty() ? "" : sep) + i;
    return out;
}

// Matches the main name or any alias and returns the declaration, so values are always stored
// under the main name.
const ArgDecl* findOption(const CommandDecl& d, const std::string& word) {
    for (const ArgDecl& o : d.options) {
        if (o.name == word)
            return &o;
        for (const auto& a : o.aliases)
            if (a == word)
                return &o;
    }
    return nullptr;
}

// What a value of this kind looks like, for messages.
std::string expectation(const ArgDecl& a) {
    switch (a.kind) {
    case ArgKind::Decimal:
        return "a number from " + rangeText(a);
    case ArgKind::Whole:
        return "a whole number from " + rangeText(a);
    case ArgKind::Choice:
        return "one of " + joined(a.choices, ", ");
    case ArgKind::ChoiceList:
        // An open list accepts any item, so its choices are only offered as examples.
        return a.openChoices ? "a comma-separated list" +
                                   (a.choices.empty() ? std::string() : " such as " + joined(a.choices, ","))
                             : "a comma-separated list of " + joined(a.choices, ", ");
    default:
        // Text, path and flag kinds are described by their value placeholder.
        return a.value.empty() ? "a value" : a.value;
    }
}

// Empty when value fits the declaration, else why not (without the option's name).
std::string checkValue(const ArgDecl& a, const std::string& value) {
    switch (a.kind) {
    case ArgKind::Text:
    case ArgKind::Path:
        // An empty text or path is refused, naming the placeholder.
        if (value.empty())
            return "needs " + (a.value.empty() ? std::string("a value") : a.value) + ", not an empty text";
        return {};
    case ArgKind::Decimal:
    case ArgKind::Whole: {
        auto v = plainNumber(value);
        const bool whole = a.kind == ArgKind::Whole;
        // A whole number must be integral and written without a point or exponent: "3" passes,
        // "3.0" and "3e0" do not; inWell options describe their range as a depth within the well
        // instead of by bounds.
        if (!v || (whole && (*v != std::floor(*v) || value.find_first_of(".eE") != std::string::npos)))
            return "'" + value + "' is not " + (whole ? "a whole number" : "a plain decimal number") +
                   "; expects " + (a.inWell ? std::string("a depth within the well") : expectation(a));
        // Both bounds are inclusive and each may be absent.
        if ((a.min && *v < *a.min) || (a.max && *v > *a.max))
            return value + " is outside " + rangeText(a);
        return {};
    }
    case ArgKind::Choice:
        if (std::find(a.choices.begin(), a.choices.end(), value) == a.choices.end())
            return "'" + value + "' is not " + expectation(a);
        return {};
    case ArgKind::ChoiceList: {
        // Checks each non-empty comma-separated item: "a,,b" holds two items, and "," alone holds
        // none and is refused.
        std::size_t start = 0;
        bool any = false;
        for (;;) {
            std::size_t comma = value.find(',', start);
            std::string item =
                value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!item.empty()) {
                any = true;
                if (!a.openChoices && std::find(a.choices.begin(), a.choices.end(), item) == a.choices.end())
                    return "'" + item + "' is not one of " + joined(a.choices, ", ");
            }
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        if (!any)
            return "needs " + expectation(a);
        return {};
    }
    case ArgKind::Flag:
        return {};
    }
    return {};
}

// Stores each non-empty item as its own value, so "--x a,b" adds a and b separately.
void splitInto(ParsedArgs& args, const std::string& option, const std::string& value) {
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = value.find(',', start);
        std::string item =
            value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty())
            args.addValue(option, item);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

std::string optionUsage(const ArgDecl& o) {
    // A choice shows as "--mode a|b", other valued options with their placeholder, and flags bare.
    std::string s = o.name;
    if (o.kind == ArgKind::Choice)
        s += " " + joined(o.choices, "|");
    else if (o.kind != ArgKind::Flag)
        s += " " + o.value;
    return s;
}

// The help line's explanation with the choices, range and default.
std::string optionDetails(const ArgDecl& o, bool withAliases = true) {
    std::string s = o.help;
    // Numbers show their range and any default, and choice lists their choices; other kinds show a
    // default only when one is set, and a choice list with choices never shows its default.
    if (o.kind == ArgKind::Decimal || o.kind == ArgKind::Whole)
        s += " (" + rangeText(o) + (o.fallback.empty() ? "" : ", default " + o.fallback) + ")";
    else if (o.kind == ArgKind::ChoiceList && !o.choices.empty())
        s += " (" + std::string(o.openChoices ? "such as " : "of ") + joined(o.choices, ", ") + ")";
    else if (!o.fallback.empty())
        s += " (default " + o.fallback + ")";
    // The man page passes false because its heading already lists the aliases.
    if (withAliases && !o.aliases.empty())
        s += "; also " + joined(o.aliases, ", ");
    return s;
}

std::string pad(std::string s, std::size_t width) {
    // Names shorter than the column are padded to it; longer ones get two spaces so the help text
    // never touches them.
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    else
        s += "  ";
    return s;
}

// troff text: backslashes, hyphens and a leading dot or quote escaped.
std::string troff(const std::string& text) {
    std::string out;
    // A backslash becomes \e so it prints instead of starting an escape, and "-" becomes \- so
    // option dashes come out as minus signs.
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    std::string result;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        // troff reads a line starting with a dot or quote as a request; \& in front makes it plain
        // text.
        if (!line.empty() && (line[0] == '.' || line[0] == '\''))
            line = "\\&" + line;
        // Every line, the last included, ends in a line feed, which manArguments strips with
        // pop_back when it joins pieces on one line.
        result += line + "\n";
    }
    return result;
}

// ASCII letters only, whatever the locale.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void manArguments(std::string& out, const CommandDecl& c) {
    for (const ArgDecl& p : c.positionals)
        out += ".TP\n.I " + troff(p.name) + troff(p.help);
    for (const ArgDecl& o : c.options) {
        std::string names = o.name;
        for (const auto& a : o.aliases)
            names += ", " + a;
        // A choice option shows its choices as the value and others their placeholder; flags have
        // neither and get no value part.
        std::string value = o.kind == ArgKind::Choice ? joined(o.choices, "|") : o.value;
        std::string head = troff(names);
        // Drops the line feed troff added, so names and value share the one tagged line.
        head.pop_back();
        if (!value.empty()) {
            std::string v = troff(value);
            v.pop_back();
            head += " \\fI" + v + "\\fR";
        }
        out += ".TP\n\\fB" + head + "\n" + troff(optionDetails(o, false));
    }
}

std::string paragraphs(const std::string& text) {
    std::string out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines of the text become paragraph breaks.
        if (line.empty()) {
            out += ".PP\n";
            continue;
        }
        out += troff(line);
    }
    return out;
}

std::string words(const std::vector<std::string>& items) {
    return joined(items, " ");
}

} // namespace

ArgDecl textArg(std::string name, std::string value, std::string help) {
    return make(std::move(name), ArgKind::Text, std::move(value), std::move(help));
}
ArgDecl pathArg(std::string name, std::string value, std::string help) {
    return make(std::move(name), ArgKind::Path, std::move(value), std::move(help));
}
ArgDecl decimalArg(std::string name, std::string value, std::string help, double min, double max) {
    return make(std::move(name), ArgKind::Decimal, std::move(value), std::move(help)).range(min, max);
}
ArgDecl wholeArg(std::string name, std::string value, std::string help, double min, double max) {
    return make(std::move(name), ArgKind::Whole, std::move(value), std::move(help)).range(min, max);
}
ArgDecl choiceArg(std::string name, std::vector<std::string> choices, std::string help) {
    ArgDecl a = make(std::move(name), ArgKind::Choice, "", std::move(help));
    a.choices = std::move(choices);
    return a;
}
ArgDecl choiceListArg(std::string name, std::string value, std::vector<std::string> choices,
                      std::string help) {
    ArgDecl a = make(std::move(name), ArgKind::ChoiceList, std::move(value), std::move(help));
    a.choices = std::move(choices);
    return a;
}
ArgDecl flagArg(std::string name, std::string help) {
    return make(std::move(name), ArgKind::Flag, "", std::move(help));
}

// The last value given wins; fallback is used only when nothing was stored, and a flag returns its
// stored empty text.
std::string ParsedArgs::text(const std::string& option, const std::string& fallback) const {
    auto it = values_.find(option);
    return it == values_.end() || it->second.empty() ? fallback : it->second.back();
}

// Reparses the last stored text; nullopt when the option is absent or the text is not a plain
// number.
std::optional<double> ParsedArgs::number(const std::string& option) const {
    auto it = values_.find(option);
    if (it == values_.end() || it->second.empty())
        return std::nullopt;
    return plainNumber(it->second.back());
}

std::vector<std::string> ParsedArgs::all(const std::string& option) const {
    auto it = values_.find(option);
    return it == values_.end() ? std::vector<std::string>{} : it->second;
}

std::optional<double> plainNumber(const std::string& text) {
    double v = 0;
    // from_chars takes no "+" sign, no spaces and no hex here, and trailing text is caught by the
    // end check; "inf" and "nan" parse but fail isfinite.
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string rangeText(const ArgDecl& a) {
    if (a.min && a.max)
        return numberText(*a.min) + "\u2013" + numberText(*a.max);
    if (a.min)
        return numberText(*a.min) + " or more";
    if (a.max)
        return "up to " + numberText(*a.max);
    return "any number";
}

ParseOutcome parseCommandLine(const CommandDecl& decl, const std::vector<std::string>& words) {
    ParseOutcome out;
    auto usage = [&](std::string message) {
        out.kind = ParseOutcome::Kind::UsageError;
        out.error = std::move(message);
        return out;
    };
    // Help wins over every other problem of the line.
    for (const std::string& w : words) {
        // Words after "--" are arguments, so "-- --help" does not ask for help.
        if (w == "--")
            break;
        if (w == "--help" || w == "-h") {
            out.kind = ParseOutcome::Kind::Help;
            return out;
        }
    }
    std::vector<std::string> positionals;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // After "--", every word is a positional, as are words that do not start with "-" and a
        // lone "-"; positionals are checked only after all options.
        if (optionsEnded || !isOptionWord(w)) {
            positionals.push_back(w);
            continue;
        }
        if (w == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = w;
        std::optional<std::string> inlineValue;
        // Only long options take "--name=value"; "-x=1" is looked up whole as a name and so is
        // unknown unless declared that way.
        if (std::size_t eq = w.find('='); w.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = w.substr(0, eq);
            inlineValue = w.substr(eq + 1);
        }
        const ArgDecl* o = findOption(decl, name);
        if (!o)
            return usage("unknown option " + name);
        if (o->kind == ArgKind::Flag) {
            // Any inline value is refused, even an empty one: "--flag=" carries the value "".
            if (inlineValue)
                return usage(o->name + ": takes no value");
            if (out.args.has(o->name) && !o->repeatable)
                return usage(o->name + ": given twice");
            // A flag stores an empty value, so has() sees it and each allowed repeat adds one
            // entry.
            out.args.addValue(o->name, "");
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            // The next word is the value even when it starts with "-", so "--depth -5" reads -5.
            if (i + 1 >= words.size())
                return usage(o->name + ": needs " + expectation(*o));
            value = words[++i];
        }
        // Repeats are caught before the value is checked, so a second use is reported as "given
        // twice" whatever its value.
        if (out.args.has(o->name) && !o->repeatable)
            return usage(o->name + ": given twice");
        if (std::string problem = checkValue(*o, value); !problem.empty())
            return usage(o->name + ": " + problem);
        // Choice lists are stored item by item, other kinds as one value.
        if (o->kind == ArgKind::ChoiceList)
            splitInto(out.args, o->name, value);
        else
            out.args.addValue(o->name, value);
    }

    const auto& ps = decl.positionals;
    // A repeatable last positional takes every extra word, each checked against that last
    // declaration.
    const bool lastRepeats = !ps.empty() && ps.back().repeatable;
    for (std::size_t i = 0; i < positionals.size(); ++i) {
        if (i >= ps.size() && !lastRepeats)
            return usage("unexpected argument '" + positionals[i] + "'" +
                         (ps.empty() ? " (this command takes none)" : ""));
        // Extra words clamp to the last declaration's index.
        const ArgDecl& p = ps[std::min(i, ps.size() - 1)];
        if (std::string problem = checkValue(p, positionals[i]); !problem.empty())
            return usage(p.name + ": " + problem);
        out.args.addPositional(positionals[i]);
    }
    // Words fill positions from the front, so the first unfilled required positional is the one
    // reported, with its help.
    for (std::size_t i = positionals.size(); i < ps.size(); ++i)
        if (ps[i].required)
            return usage("missing " + ps[i].name + " (" + ps[i].help + ")");

    for (const auto& group : decl.exclusive) {
        std::vector<std::string> given;
        for (const auto& g : group)
            if (out.args.has(g))
                given.push_back(g);
        // Exclusive groups allow none or one of their options.
        if (given.size() > 1)
            return usage(joined(given, " and ") + " cannot be used together");
    }
    for (const auto& group : decl.oneOf) {
        std::vector<std::string> given;
        for (const auto& g : group)
            if (out.args.has(g))
                given.push_back(g);
        // One-of groups need exactly one: none names the whole group, and two or more name those
        // given.
        if (given.size() != 1)
            return usage(given.empty() ? "needs one of " + joined(group, ", ")
                                       : joined(given, " and ") + " cannot be used together");
    }
    for (const ArgDecl& o : decl.options)
        if (o.required && !out.args.has(o.name))
            return usage("missing " + optionUsage(o) + " (" + o.help + ")");
    // Ordered pairs apply only when both values parse as numbers: first 200 and second 150 is
    // refused since 200 > 150, while equal values pass.
    for (const auto& [first, second] : decl.ordered) {
        auto a = out.args.number(first), b = out.args.number(second);
        if (a && b && *a > *b)
            return usage(second + ": " + out.args.text(second) + " lies above " + first + " " +
                         out.args.text(first) + "; expects " + second + " at or below " + first);
    }
    return out;
}

std::string usageLine(const std::string& program, const CommandDecl& decl) {
    std::string s = program;
    // The command's name is added only when it differs from the program's name.
    if (decl.name != program)
        s += " " + decl.name;
    for (const ArgDecl& p : decl.positionals)
        s += " " + (p.required ? p.name : "[" + p.name + "]") + (p.repeatable ? " ..." : "");
    // Index of the one-of group holding the name, or -1.
    auto inGroup = [](const std::vector<std::vector<std::string>>& groups, const std::string& name) {
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (const auto& n : groups[g])
                if (n == name)
                    return static_cast<int>(g);
        return -1;
    };
    std::vector<bool> groupShown(decl.oneOf.size(), false);
    for (const ArgDecl& o : decl.options) {
        // Each one-of group prints once, at its first member, as "(--a X | --b Y)"; later members
        // are skipped.
        if (int g = inGroup(decl.oneOf, o.name); g >= 0) {
            if (groupShown[static_cast<std::size_t>(g)])
                continue;
            groupShown[static_cast<std::size_t>(g)] = true;
            std::vector<std::string> alternatives;
            for (const auto& n : decl.oneOf[static_cast<std::size_t>(g)])
                if (const ArgDecl* a = findOption(decl, n))
                    alternatives.push_back(optionUsage(*a));
            s += " (" + joined(alternatives, " | ") + ")";
            continue;
        }
        std::string u = optionUsage(o) + (o.repeatable ? " ..." : "");
        // Optional options appear in brackets, and repeatable ones are followed by " ...".
        s += " " + (o.required ? u : "[" + u + "]");
    }
    return s;
}

std::string helpText(const std::string& program, const CommandDecl& decl) {
    std::string s = "usage: " + usageLine(program, decl) + "\n\n" + decl.summary + "\n";
    if (!decl.details.empty())
        s += "\n" + decl.details + "\n";
    if (!decl.positionals.empty()) {
        s += "\narguments:\n";
        for (const ArgDecl& p : decl.positionals)
            s += "  " + pad(p.name, 24) + p.help + "\n";
    }
    s += "\noptions:\n";
    for (const ArgDecl& o : decl.options)
        s += "  " + pad(optionUsage(o), 24) + optionDetails(o) + "\n";
    // parseCommandLine handles -h and --help itself, so they are added here rather than declared.
    s += "  " + pad("-h, --help", 24) + "show this help\n";
    return s;
}

std::string manPage(const ProgramDecl& p) {
    // The manual's title line carries the program name in upper case.
    const std::string name = upper(p.name);
    // The NAME line keeps its own escaped dash: whatis reads "name \- summary".
    std::string out = ".TH " + name + " 1 \"\" \"" + p.name + " " + p.version +
                      "\" \"User Commands\"\n.SH NAME\n" + p.name + " \\- " + troff(p.summary);
    out += ".SH SYNOPSIS\n";
    // A program without commands shows its own usage line; one with commands shows its global
    // options, the COMMAND form and the help and version forms.
    if (p.commands.empty()) {
        out += troff(usageLine(p.name, p.own));
    } else {
        std::string globals;
        for (const ArgDecl& g : p.globalOptions)
            globals += " [" + optionUsage(g) + "]";
        // globals starts with a space, which is removed before escaping.
        out += ".B " + p.name + "\n" + (globals.empty() ? std::string() : troff(globals.substr(1))) +
               ".I COMMAND\n[\\fIARGUMENTS\\fR]\n.br\n.B " + p.name +
               "\n\\-\\-help | \\-\\-version | help \\fICOMMAND\\fR\n";
    }
    out += ".SH DESCRIPTION\n" + paragraphs(p.description);
    out += ".SH OPTIONS\n";
    if (p.commands.empty()) {
        manArguments(out, p.own);
    } else {
        // The global options are wrapped in a bare CommandDecl only so manArguments can list them.
        CommandDecl g;
        g.options = p.globalOptions;
        manArguments(out, g);
    }
    // No declaration holds --help and --version, so they are written out here.
    out += ".TP\n.B \\-h, \\-\\-help\nprint the help and exit\n.TP\n.B \\-\\-version\nprint the version and "
           "exit\n";
    if (!p.commands.empty()) {
        out += ".SH COMMANDS\n";
        for (const CommandDecl& c : p.commands) {
            out += ".SS " + troff(c.name);
            out += ".nf\n" + troff(usageLine(p.name, c)) + ".fi\n";
            out += troff(c.summary);
            if (!c.details.empty())
                out += ".PP\n" + paragraphs(c.details);
            // .RS and .RE indent each command's arguments under its subsection.
            out += ".RS\n";
            manArguments(out, c);
            out += ".RE\n";
        }
    }
    if (!p.exitStatus.empty())
        out += ".SH \"EXIT STATUS\"\n" + paragraphs(p.exitStatus);
    return out;
}

std::string bashCompletion(const ProgramDecl& p) {
    const std::string fn = "_" + p.name + "_complete";
    std::string s = "# bash completion for " + p.name + ", written from its command declarations\n";
    s += fn + "() {\n";
    s += "    local cur prev cmd i\n";
    s += "    cur=\"${COMP_WORDS[COMP_CWORD]}\"\n";
    s += "    prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n";
    std::vector<std::string> globals;
    for (const ArgDecl& g : p.globalOptions)
        globals.push_back(g.name);
    // Builds a case on the previous word: after a valued option it offers closed choices, files
    // for paths, and nothing for free values, while flags are skipped so general completion
    // applies after them.
    auto valueCase = [&](const std::vector<ArgDecl>& options) {
        std::string c = "    case \"$prev\" in\n";
        for (const ArgDecl& o : options) {
            if (o.kind == ArgKind::Flag)
                continue;
            std::string names = o.name;
            for (const auto& a : o.aliases)
                names += "|" + a;
            c += "        " + names + ")\n";
            // Open choice lists are completed like free text, since any item is accepted.
            if (o.kind == ArgKind::Choice || (o.kind == ArgKind::ChoiceList && !o.openChoices))
                c += "            COMPREPLY=( $(compgen -W \"" + words(o.choices) +
                     "\" -- \"$cur\") ); return ;;\n";
            else if (o.kind == ArgKind::Path)
                c += "            COMPREPLY=( $(compgen -f -- \"$cur\") ); return ;;\n";
            else
                c += "            return ;;\n";
        }
        c += "    esac\n";
        return c;
    };
    // Without commands, words starting with "-" complete to options and others to file names.
    if (p.commands.empty()) {
        s += valueCase(p.own.options);
        std::vector<std::string> opts;
        for (const ArgDecl& o : p.own.options)
            opts.push_back(o.name);
        opts.push_back("--help");
        opts.push_back("--version");
        s += "    if [[ \"$cur\" == -* ]]; then\n        COMPREPLY=( $(compgen -W \"" + words(opts) +
             "\" -- \"$cur\") )\n    else\n        COMPREPLY=( $(compgen -f -- \"$cur\") )\n    fi\n}\n";
        // -o filenames makes bash treat completions as file names when quoting them and marking
        // folders.
        s += "complete -o filenames -F " + fn + " " + p.name + "\n";
        return s;
    }
    std::vector<std::string> names;
    for (const CommandDecl& c : p.commands)
        names.push_back(c.name);
    s += "    cmd=\"\"\n";
    // The generated loop takes the first word that is not an option as the command, skipping the
    // value after a valued global option: in "prog --opt v run" the command is run.
    s += "    for (( i=1; i < COMP_CWORD; i++ )); do\n";
    s += "        case \"${COMP_WORDS[i]}\" in\n";
    std::string valued;
    for (const ArgDecl& g : p.globalOptions)
        if (g.kind != ArgKind::Flag)
            valued += (valued.empty() ? "" : "|") + g.name;
    if (!valued.empty())
        s += "            " + valued + ") (( i++ )) ;;\n";
    s += "            -*) ;;\n";
    s += "            *) cmd=\"${COMP_WORDS[i]}\"; break ;;\n";
    s += "        esac\n    done\n";
    s += "    if [[ -z \"$cmd\" ]]; then\n";
    // Before any command, words complete to global option values, then to command names, help and
    // the global options.
    s += valueCase(p.globalOptions);
    s += "        COMPREPLY=( $(compgen -W \"" + words(names) + " help " + words(globals) +
         " --help --version\" -- \"$cur\") )\n        return\n    fi\n";
    s += "    case \"$cmd\" in\n";
    // "help" is followed by a command name.
    s += "        help) COMPREPLY=( $(compgen -W \"" + words(names) + "\" -- \"$cur\") ); return ;;\n";
    for (const CommandDecl& c : p.commands) {
        s += "        " + c.name + ")\n";
        std::vector<ArgDecl> all = c.options;
        // Global options are accepted after the command too, so they complete there as well.
        all.insert(all.end(), p.globalOptions.begin(), p.globalOptions.end());
        std::string vc = valueCase(all);
        // indent the value case one level deeper
        std::istringstream in(vc);
        std::string line;
        // Prefixes each line of the value case so it nests inside the command's branch.
        while (std::getline(in, line))
            s += "        " + line + "\n";
        std::vector<std::string> opts;
        for (const ArgDecl& o : all)
            opts.push_back(o.name);
        opts.push_back("--help");
        s += "            if [[ \"$cur\" == -* ]]; then\n";
        s += "                COMPREPLY=( $(compgen -W \"" + words(opts) + "\" -- \"$cur\") )\n";
        s += "            else\n                COMPREPLY=( $(compgen -f -- \"$cur\") )\n            fi\n";
        s += "            ;;\n";
    }
    s += "    esac\n}\n";
    // The same filename handling applies to the program with commands.
    s += "complete -o filenames -F " + fn + " " + p.name + "\n";
    return s;
}

} // namespace zel
