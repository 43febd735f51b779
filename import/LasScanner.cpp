/*
 * Reads a LAS file line by line through a LineReader and switches on its "~" titles. Version and
 * other sections supply header values such as wrap, delimiter, start unit and NULL, and definition
 * sections add data sets with their curves. Each data section is matched to a set by key and then
 * handed to the caller, who reads its rows with nextDataLine. A data section that comes before any
 * definition is only recorded, with its first row counted, and is placed in finish at the end of
 * the input. On a second reading, when known is given, data sections are matched by line number to
 * the sets that the first reading found.
 */
#include "import/LasScanner.h"

#include <algorithm>
#include <cctype>

#include "import/LasSections.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/WellRules.h"

namespace zel {

LasScanner::LasScanner(LineReader& in, Diagnostics* diag, const LasHeader* known)
    : in_(in), diag_(diag), known_(known) {}

bool LasScanner::nextDataSection() {
    std::string_view line;
    // Rows the caller left unread are passed over first; this also stores the "~" line that ends
    // them in pending_.
    while (inData_)
        nextDataLine(line);
    if (!status_.ok())
        return false;
    for (;;) {
        if (!pending_.empty()) {
            // The title is moved out and pending_ is cleared, so the empty check on the next pass
            // is reliable.
            std::string title = std::move(pending_);
            pending_.clear();
            // The line number kept with the title is used, because the reader has already moved
            // past it.
            if (startSection(title, pendingLine_))
                return true;
            if (!status_.ok())
                return false;
            continue;
        }
        // Whether the input ended or the read failed, finish sets status_ to tell which.
        if (!in_.next(line)) {
            finish();
            return false;
        }
        // Blank lines count too; this is only to tell an empty file apart from a file with no
        // sections.
        anyLine_ = true;
        std::string_view t = trimLasBlanks(line);
        if (t.empty())
            continue;
        if (t.front() == '~') {
            if (startSection(t, in_.lineNumber()))
                return true;
            if (!status_.ok())
                return false;
            continue;
        }
        // t is known to be non-empty here, which headerLine relies on when it reads the first
        // trimmed character.
        headerLine(line, in_.lineNumber());
    }
}

bool LasScanner::nextDataLine(std::string_view& line) {
    if (!inData_)
        return false;
    if (!in_.next(line)) {
        inData_ = false;
        return false;
    }
    std::size_t k = 0;
    // Only blanks and TABs are skipped before the check, so an indented "~A" still ends the
    // section.
    while (k < line.size() && (line[k] == ' ' || line[k] == '\t'))
        ++k;
    if (k < line.size() && line[k] == '~') {
        // The title is copied, since line points into the reader's buffer, which the next line
        // reuses.
        pending_.assign(trimLasBlanks(line));
        pendingLine_ = in_.lineNumber();
        inData_ = false;
        return false;
    }
    line.remove_prefix(k);
    return true;
}

bool LasScanner::startSection(std::string_view title, long line) {
    // Version, other and definition titles return false, and nextDataSection goes on feeding the
    // lines that follow to headerLine under the new section_.
    LasSectionTitle t = classifyLasSection(title);
    switch (t.kind) {
    case LasSectionKind::Version:
        section_ = Section::Version;
        return false;
    case LasSectionKind::Other:
        section_ = Section::Other;
        return false;
    case LasSectionKind::Definition: {
        LasDataSet set;
        set.name = t.name;
        set.key = t.key;
        set.title = std::string(title);
        set.definitionLine = line;
        // The index is taken before push_back, so it is the new set's position. A later definition
        // with the same key takes over the data sections after it.
        latest_[t.key] = header_.sets.size();
        header_.sets.push_back(std::move(set));
        section_ = Section::Definition;
        return false;
    }
    case LasSectionKind::Data:
        break;
    }
    if (known_)
        return startKnownData(line);
    if (header_.sets.empty()) {
        // Placed once the whole file is read (placeEarlyData); its first row is counted on the way.
        early_.push_back({line, t.key, std::string(title), null_});
        section_ = Section::Early;
        anyData_ = true;
        return false;
    }
    auto it = latest_.find(t.key);
    std::size_t set;
    if (it != latest_.end()) {
        set = it->second;
    } else if (!t.associated) {
        // For example, "~Ascii" after only a "~Phase_Definition" has key LOG, which no definition
        // has, so it goes to the Phase set.
        set = header_.sets.size() - 1; // data named after no definition: the last one before it
    } else {
        if (diag_)
            diag_->warn(line, "the data section names no definition before it; it is not read");
        section_ = Section::Skipped;
        return false;
    }
    LasDataSet& s = header_.sets[set];
    // A set keeps the NULL in force at its first data section; its later data sections leave it
    // alone.
    if (s.dataLines.empty())
        s.null = null_;
    s.dataLines.push_back(line);
    section_ = Section::Skipped; // once its rows are passed over, until the next title
    current_ = set;
    inData_ = true;
    anyData_ = true;
    return true;
}

bool LasScanner::startKnownData(long line) {
    // If no set claims the section, Skipped stays in force and headerLine ignores its rows.
    section_ = Section::Skipped;
    const std::vector<LasDataSet>& sets = known_->sets;
    // The first set listing this line number wins. Both readings must number the lines of the same
    // input in the same way.
    for (std::size_t i = 0; i < sets.size(); ++i)
        for (long l : sets[i].dataLines)
            if (l == line) {
                current_ = i;
                inData_ = true;
                anyData_ = true;
                return true;
            }
    return false; // a section the first reading assigned to no set
}

void LasScanner::headerLine(std::string_view line, long number) {
    if (section_ == Section::Skipped)
        return;
    std::string_view t = trimLasBlanks(line);
    if (t.front() == '#')
        return;
    if (section_ == Section::Early) {
        EarlyData& e = early_.back();
        // Only the first row that is neither blank nor a comment is counted; later rows of the
        // early section are ignored.
        if (!e.counted) {
            // The first row tells how many curves a data section without a definition has.
            std::vector<LasField> fields;
            splitLasFields(line, header_.delimiter, fields);
            std::vector<std::string_view> parts;
            // Odd fields are split into run-on parts as the row reader splits them outside text
            // columns, so the count matches the values its rows give.
            for (const LasField& f : fields)
                if (f.odd)
                    splitRunOnField(f.text, parts);
                else
                    parts.push_back(f.text);
            e.values = parts.size();
            e.counted = true;
        }
        return;
    }
    LasHeaderLine h = parseLasHeaderLine(line);
    if (section_ == Section::Definition) {
        LasDataSet& set = header_.sets.back();
        // Curves past the limit are dropped, and tooManyCurves makes the warning come once per
        // set.
        if (set.curves.size() == kMaxLasCurves) {
            if (!set.tooManyCurves && diag_)
                diag_->warn(number, "the set " + set.name + " has more than " +
                                        std::to_string(kMaxLasCurves) + " curves; it cannot be imported");
            set.tooManyCurves = true;
            return;
        }
        if (h.mnemonic.empty() && diag_)
            diag_->warn(number, "curve line without a mnemonic");
        // A curve without a mnemonic is still added, so the curve count keeps matching the data
        // columns.
        set.curves.push_back({std::string(h.mnemonic), lasTextFormat(h.description), std::string(h.unit)});
        set.curveLines.append(line).append("\r\n");
        return;
    }
    std::string mnem = upperAscii(h.mnemonic);
    // Only the first STRT outside ~Version sets the start unit.
    if (mnem == "STRT" && section_ != Section::Version && !startSeen_) {
        header_.startUnit = std::string(h.unit);
        startSeen_ = true;
    }
    // A NULL line is taken from any section, and each one replaces the last for the data sections
    // that start after it.
    if (mnem == "NULL") {
        null_.line = std::string(line);
        null_.text = std::string(h.value);
        double v;
        std::string_view first = h.value.substr(0, h.value.find_first_of(" \t"));
        // The whole value is tried first, then its first word with a point or a comma decimal, so
        // "-999.25 text" still gives -999.25.
        if (parseNumber(h.value, v) || parseNumber(first, v) || parseCommaDecimal(first, v)) {
            null_.value = v;
        } else {
            null_.value.reset();
            if (diag_)
                diag_->warn(number, "the NULL value \"" + null_.text + "\" is not a number");
        }
    } else if (section_ == Section::Version) {
        std::string value = upperAscii(h.value);
        if (mnem == "VERS") {
            header_.version = std::string(h.value);
        } else if (mnem == "WRAP") {
            // Any value that starts with YES, in any case, counts as wrapped.
            header_.wrapped = value.rfind("YES", 0) == 0;
        } else if (mnem == "DLM") {
            // An unknown value leaves header_.delimiter as it was.
            if (value == "TAB")
                header_.delimiter = LasDelimiter::Tab;
            else if (value == "COMMA")
                header_.delimiter = LasDelimiter::Comma;
            else if (value == "SPACE" || value.empty())
                header_.delimiter = LasDelimiter::Space;
            else if (diag_)
                diag_->warn(number, "unknown delimiter \"" + value + "\"; blanks are used");
        }
    }
}

void LasScanner::placeEarlyData() {
    for (const EarlyData& e : early_) {
        std::size_t set = kNoLasSet;
        // An early section goes to the first set with its key, unlike startSection, which uses the
        // latest one.
        for (std::size_t i = 0; i < header_.sets.size() && set == kNoLasSet; ++i)
            if (header_.sets[i].key == e.key)
                set = i;
        // Only the first early section can make a bare set, because the sets are no longer empty
        // afterwards; later ones with the same key find that set by key.
        if (set == kNoLasSet && header_.sets.empty() && e.values > 0) {
            // No curve section at all: the data section's first row gives the curves. The words
            // after its title name them when there are as many ("~A DEPTH GR"), else they are
            // UNKNOWN:1, UNKNOWN:2, ...
            std::vector<std::string> words;
            std::string_view rest = e.title;
            // The first word of the title, such as "~A", is skipped, and the words after it are
            // collected.
            rest.remove_prefix(std::min(rest.size(), rest.find_first_of(" \t")));
            for (;;) {
                rest = trimLasBlanks(rest);
                if (rest.empty())
                    break;
                std::size_t end = std::min(rest.size(), rest.find_first_of(" \t"));
                words.emplace_back(rest.substr(0, end));
                rest.remove_prefix(end);
            }
            LasDataSet bare;
            // The name is the text between "~" and the first blank, TAB or bar; if there is none,
            // npos - 1 still makes substr take the rest.
            bare.name = std::string(trimLasBlanks(e.title.substr(1, e.title.find_first_of(" \t|") - 1)));
            bare.key = e.key;
            bare.title = e.title;
            bare.definitionLine = e.line;
            bare.tooManyCurves = e.values > kMaxLasCurves;
            const std::size_t kept = std::min(e.values, kMaxLasCurves);
            for (std::size_t c = 0; c < kept; ++c)
                bare.curves.push_back(
                    {words.size() == e.values ? words[c] : "UNKNOWN:" + std::to_string(c + 1), false, ""});
            bare.curveLines = e.title + "\r\n";
            header_.sets.push_back(std::move(bare));
            // The bare set is the only set, so its index is 0.
            set = 0;
            if (diag_)
                diag_->note(e.line, "the file has no curve section: its data's " + std::to_string(e.values) +
                                        " columns are the curves " + header_.sets[0].curves.front().mnemonic +
                                        (kept > 1 ? " to " + header_.sets[0].curves[kept - 1].mnemonic : ""));
        }
        if (set == kNoLasSet) {
            if (diag_)
                diag_->warn(e.line, "the data section comes before any curve section and none follows "
                                    "that it belongs to; it is not read");
            continue;
        }
        LasDataSet& s = header_.sets[set];
        s.dataLines.push_back(e.line);
        // Data lines are kept in file order. The early section's NULL becomes the set's only if it
        // is the set's first data section.
        std::sort(s.dataLines.begin(), s.dataLines.end());
        if (s.dataLines.front() == e.line)
            s.null = e.null;
    }
}

void LasScanner::finish() {
    if (known_) {
        status_ = in_.error(); // the first reading judged the file's structure
        return;
    }
    placeEarlyData();
    // Sets with no data sections get the NULL in force at the end of the file.
    for (LasDataSet& s : header_.sets)
        if (s.dataLines.empty())
            s.null = null_;
    if (!in_.error().ok()) {
        // A read error after some data is reported as it is; before any data, the file is judged
        // not to be a LAS file.
        status_ = anyData_ ? in_.error() : Status::corruption("Not a LAS file: " + in_.error().message());
        return;
    }
    if (!anyLine_) {
        status_ = Status::corruption("Not a LAS file: the file is empty");
        return;
    }
    if (header_.sets.empty()) {
        status_ = Status::corruption("Not a LAS file: it has no ~Curve section");
        return;
    }
    if (header_.offered().empty()) {
        bool tooMany = false;
        for (const LasDataSet& s : header_.sets)
            tooMany |= s.tooManyCurves;
        status_ = Status::corruption(
            tooMany ? "The LAS file has more than " + std::to_string(kMaxLasCurves) + " curves"
                    : std::string("Not a LAS file: its curve section lists no curves"));
    }
}

} // namespace zel
