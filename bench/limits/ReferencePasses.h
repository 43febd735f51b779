// The two reference passes the LAS benchmarks measure against: the least work that reads the
// numbers of a LAS file, and the least work that writes the numbers of a written LAS file in the
// same formats. Both read and write through a plain buffer, as a tuned reader or writer would.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zel::bench {

struct ParsePass {
    std::size_t values = 0; // numbers parsed in the data sections
    double sum = 0;         // their sum, so that the parsing cannot be left out
};

// Reads the file in blocks and parses every field of its data sections (the lines after a
// "~A…" or "~…_Data" section line; fields split at blanks, tabs and commas) with
// std::from_chars. Fields that are not numbers (quoted texts) are skipped.
ParsePass fromCharsPass(const std::filesystem::path& file);

// The numbers of a written LAS file with their formats, ready to be written again.
class FormatPass {
  public:
    // Untimed: reads `written` and keeps every number of its data sections as a double with the
    // count of its decimals, and every other byte as it is.
    explicit FormatPass(const std::filesystem::path& written);

    // Writes the file again: the kept bytes copied, each number formatted with
    // std::to_chars(fixed, its decimals). The output equals the file read.
    void writeTo(const std::filesystem::path& out) const;

    std::size_t numbers() const { return numbers_; }

  private:
    struct Piece {
        double value = 0;
        std::uint32_t literalAt = 0;
        std::uint32_t literalLength = 0; // 0: the piece is a number
        int decimals = 0;
    };
    std::string literals_;
    std::vector<Piece> pieces_;
    std::size_t numbers_ = 0;
};

// True when the two files hold the same bytes.
bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace zel::bench
