#include "import/LasRows.h"

#include "import/NumberText.h"

namespace zel {
namespace {

void take(LasRowReader::Value& v, const LasField& f) {
    v.isNumber = !f.quoted && parseNumber(f.text, v.number);
    if (!v.isNumber)
        v.shown = f.text.size() > 40 ? std::string(f.text.substr(0, 40)) + "..." : std::string(f.text);
}

} // namespace

LasRowReader::LasRowReader(std::size_t columns, std::vector<bool> needed, LasDelimiter delimiter)
    : columns_(columns), needed_(std::move(needed)), delimiter_(delimiter), values_(columns) {
    needed_.resize(columns_, false);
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
            if (count_ < columns_ && needed_[count_])
                take(values_[count_], f);
            ++count_;
        }
    }
    if (!scan.reader().error().ok())
        return Outcome::Failed;
    if (count_ == 0)
        return Outcome::End;
    return count_ == columns_ ? Outcome::Row : Outcome::Misaligned;
}

} // namespace zel
