#include "import/LasRows.h"

#include "session/numbers/NumberParsing.h"

namespace zel {
namespace {

void take(LasRowReader::Value& v, std::string_view text, bool quoted) {
    v.isNumber = !quoted && (parseNumber(text, v.number) || parseCommaDecimal(text, v.number));
    v.hasSample = false;
    if (!v.isNumber)
        v.shown = text.size() > 40 ? std::string(text.substr(0, 40)) + "..." : std::string(text);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

LasRowReader::LasRowReader(std::size_t columns, std::vector<bool> needed, LasDelimiter delimiter,
                           std::vector<bool> text)
    : columns_(columns), needed_(columns, 0), delimiter_(delimiter), text_(columns, 0), values_(columns) {
    for (std::size_t i = 0; i < columns_; ++i) {
        needed_[i] = i < needed.size() && needed[i];
        text_[i] = i < text.size() && text[i];
    }
}

void LasRowReader::add(std::string_view text, bool quoted) {
    if (count_ < columns_ && needed_[count_])
        take(values_[count_], text, quoted);
    ++count_;
}

// Blanks (and TABs) separate the values. A field that ends in anything else than a blank or the
// line's end (a comma, a second point, a sign inside it, an exponent, a letter) is for the
// general reading, as are fields of text columns and values past the row's last column.
bool LasRowReader::quickBlankLine(std::string_view line) {
    const char* p = line.data();
    const char* const end = p + line.size();
    std::size_t count = count_;
    for (;;) {
        while (p < end && isBlank(*p))
            ++p;
        if (p == end)
            break;
        if (count >= columns_ || text_[count])
            return false;
        double v;
        PlainDigits digits;
        const char* q = plainDecimal(p, end, v, digits);
        if (!q || (q < end && !isBlank(*q)))
            return false;
        if (needed_[count])
            setQuick(count, v, digits);
        ++count;
        p = q;
    }
    count_ = count;
    return true;
}

// Only the delimiter separates; blanks around a value are trimmed (and TABs, unless they are the
// delimiter). Empty values, which count in the middle of a line and are dropped at its ends,
// are for the general reading.
bool LasRowReader::quickDelimitedLine(std::string_view line, char delimiter) {
    const char* p = line.data();
    const char* const end = p + line.size();
    const bool tabIsBlank = delimiter != '\t';
    auto blank = [tabIsBlank](char c) { return c == ' ' || (tabIsBlank && c == '\t'); };
    std::size_t count = count_;
    for (;;) {
        while (p < end && blank(*p))
            ++p;
        if (p == end || count >= columns_ || text_[count])
            return false;
        double v;
        PlainDigits digits;
        const char* q = plainDecimal(p, end, v, digits);
        if (!q)
            return false;
        while (q < end && blank(*q))
            ++q;
        if (q < end && *q != delimiter)
            return false;
        if (needed_[count])
            setQuick(count, v, digits);
        ++count;
        if (q == end)
            break;
        p = q + 1;
    }
    count_ = count;
    return true;
}

void LasRowReader::generalLine(std::string_view line) {
    fields_.clear();
    splitLasFields(line, delimiter_, fields_);
    for (const LasField& f : fields_) {
        if (!f.odd || (count_ < columns_ && text_[count_])) {
            add(f.text, f.quoted);
            continue;
        }
        parts_.clear();
        splitRunOnField(f.text, parts_);
        for (std::string_view p : parts_)
            add(p, false);
    }
}

LasRowReader::Outcome LasRowReader::next(LasScanner& scan) {
    count_ = 0;
    firstLine_ = lastLine_ = 0;
    std::string_view line;
    while (count_ < columns_) {
        if (!scan.nextDataLine(line))
            break;
        if (line.empty() || line.front() == '#')
            continue; // blank or a comment
        lastLine_ = scan.reader().lineNumber();
        if (!firstLine_)
            firstLine_ = lastLine_;
        const bool quick = delimiter_ == LasDelimiter::Space
                               ? quickBlankLine(line)
                               : quickDelimitedLine(line, delimiter_ == LasDelimiter::Tab ? '\t' : ',');
        if (!quick)
            generalLine(line); // from the line's first value again: the quick reading kept nothing
    }
    if (!scan.reader().error().ok())
        return Outcome::Failed;
    if (count_ == 0)
        return Outcome::End;
    return count_ == columns_ ? Outcome::Row : Outcome::Misaligned;
}

} // namespace zel
