#include "import/LasRows.h"

#include "session/numbers/NumberParsing.h"

namespace zel {
namespace {

void take(LasRowReader::Value& v, std::string_view text, bool quoted) {
    v.isNumber = !quoted && (parseNumber(text, v.number) || parseCommaDecimal(text, v.number));
    if (!v.isNumber)
        v.shown = text.size() > 40 ? std::string(text.substr(0, 40)) + "..." : std::string(text);
}

} // namespace

LasRowReader::LasRowReader(std::size_t columns, std::vector<bool> needed, LasDelimiter delimiter,
                           std::vector<bool> text)
    : columns_(columns), needed_(std::move(needed)), delimiter_(delimiter), text_(std::move(text)),
      values_(columns) {
    needed_.resize(columns_, false);
    text_.resize(columns_, false);
}

void LasRowReader::add(std::string_view text, bool quoted) {
    if (count_ < columns_ && needed_[count_])
        take(values_[count_], text, quoted);
    ++count_;
}

LasRowReader::Outcome LasRowReader::next(LasScanner& scan) {
    count_ = 0;
    firstLine_ = lastLine_ = 0;
    std::string_view line;
    while (count_ < columns_) {
        if (!scan.nextDataLine(line))
            break;
        std::size_t k = line.find_first_not_of(" \t");
        if (k == std::string_view::npos || line[k] == '#')
            continue;
        lastLine_ = scan.reader().lineNumber();
        if (!firstLine_)
            firstLine_ = lastLine_;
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
    if (!scan.reader().error().ok())
        return Outcome::Failed;
    if (count_ == 0)
        return Outcome::End;
    return count_ == columns_ ? Outcome::Row : Outcome::Misaligned;
}

} // namespace zel
