// The rows of a LAS data section, each gathered from as many lines as it is wrapped over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "import/LasHeader.h"
#include "import/LasScanner.h"
#include "import/PlainDecimal.h"

namespace zel {

class LasRowReader {
  public:
    struct Value {
        double number = 0;
        bool isNumber = false;
        // When `sample` holds curveSample(number), worked out from the digits as they were read.
        bool hasSample = false;
        float sample = 0;
        std::string shown; // the text, cut to 40 characters for messages, when it is not a number
    };
    enum class Outcome { Row, End, Misaligned, Failed };

    // columns: the curves of the data set; needed: the columns whose values are converted
    // (the others are only counted); text: the columns of texts and dates, whose values are
    // taken whole (a date such as 2004-12-05 is not split at its dashes).
    LasRowReader(std::size_t columns, std::vector<bool> needed, LasDelimiter delimiter,
                 std::vector<bool> text = {});

    // Reads the next row of the scanner's current data section, passing over blank and comment
    // lines: Row when its values fill the row exactly, End when the section has no more rows,
    // Misaligned when they do not fill it (count() tells how many came), Failed on a read error.
    // Values that run into each other are split (splitRunOnField) and a comma between digits of
    // a value without a point is its decimal mark. Each value is taken out of its line before
    // the next line is read, since the line reader reuses its buffer for the lines after.
    Outcome next(LasScanner& scan);

    const Value& operator[](std::size_t column) const { return values_[column]; }
    std::size_t count() const { return count_; }
    long firstLine() const { return firstLine_; }
    long lastLine() const { return lastLine_; }

  private:
    // The values of one line. The quick readings take lines of plain decimals only, each value
    // going straight into its column; they return false at the first field they do not take,
    // and the line is then read again the general way (splitLasFields).
    bool quickBlankLine(std::string_view line);
    bool quickDelimitedLine(std::string_view line, char delimiter);
    void generalLine(std::string_view line);
    void add(std::string_view text, bool quoted);
    void setQuick(std::size_t column, double number, const PlainDigits& digits) {
        Value& v = values_[column];
        v.number = number;
        v.isNumber = true;
        v.hasSample = plainCurveSample(digits, number, v.sample);
    }

    std::size_t columns_;
    // Per column, as bytes rather than bits: they are looked at for every value.
    std::vector<std::uint8_t> needed_;
    LasDelimiter delimiter_;
    std::vector<std::uint8_t> text_;
    std::vector<Value> values_;
    std::vector<LasField> fields_;
    std::vector<std::string_view> parts_;
    std::size_t count_ = 0;
    long firstLine_ = 0, lastLine_ = 0;
};

} // namespace zel
