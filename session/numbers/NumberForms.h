// The number and line rules shared by the text exports: numbers in print form and text form,
// two-decimal pictures, print zones of 14 columns, and ANSI text files with CR LF line ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Status.h"

namespace zel {

// Shortest decimal text of a value of at most sigDigits significant digits, without sign:
// "12.38", ".5" (no digit before the point below 1), "7", "1.234568E+07" (exponent form from
// 10,000,000 on and below 0.0001).
std::string decimalDigits(double magnitude, int sigDigits);

// Print form: a blank (or the minus sign), the shortest text of 7 significant digits for a
// single-precision value, and one trailing blank: -999.25 gives "-999.25 ", 0.5 gives " .5 ".
std::string printForm(float value);
std::string printForm(long long value);

// Text form: the print form without its trailing blank (" 12", " .5", "-999.25").
std::string textForm(float value);
std::string textForm(long long value);

// A number through a picture such as "#####.00", "####0.00", "###0.00", "##0.00", "#0.00" or
// "###.00": rounded half away from zero to two decimals, every integer digit shown, and a value
// below 1 starts with the point unless the picture has a 0 before it. The value is rounded from
// its shortest decimal form in its own precision, so a single-precision 12.375 gives 12.38 and
// 1.005 (stored as 1.00499999523) gives 1.01.
std::string formatPicture(double value, std::string_view picture);
std::string formatPicture(float value, std::string_view picture);

// A stored sample rounded half away from zero to two decimals (roundHundredths), from the
// decimal it stands for, as the writers store curve values.
float roundToCents(float value);

// A line of items written back to back; nextZone() pads with blanks to the start of the next
// print zone (columns 1, 15, 29, ...). An item that ends exactly on a zone start is followed by a
// whole empty zone, as the cursor is then already in that zone.
class PrintLine {
  public:
    static constexpr std::size_t kZoneWidth = 14;
    PrintLine& operator<<(std::string_view item) {
        text_.append(item);
        return *this;
    }
    PrintLine& nextZone();
    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

// An output text file built in memory and written in one piece: every line ends with CR LF.
// Texts are passed as ANSI (Windows-1252) bytes, as they come from the records.
class AnsiTextFile {
  public:
    void line(std::string_view text) {
        data_.append(text);
        data_.append("\r\n");
    }
    void line(const PrintLine& l) { line(l.str()); }
    // Appends text without a line end (a line that an error left unfinished).
    void raw(std::string_view text) { data_.append(text); }
    const std::string& data() const { return data_; }
    bool empty() const { return data_.empty(); }
    // Replaces the file with the lines written so far.
    Status save(const std::filesystem::path& path) const;

  private:
    std::string data_;
};

} // namespace zel
