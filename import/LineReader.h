// Reading text files line by line in chunks, so imports of very large files never hold the
// whole file in memory. Lines end with CR LF, LF or a lone CR.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"

namespace zel {

// Where the bytes come from: a file or a buffer in memory.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Reads up to n bytes; 0 at the end. A read error is reported through failed().
    virtual std::size_t read(char* into, std::size_t n) = 0;
    virtual bool failed() const { return false; }
    // Total length when known (for the progress bar).
    virtual std::optional<std::uint64_t> length() const = 0;
    // Starts again from the first byte, for a second reading; false when the source cannot.
    virtual bool rewind() { return false; }
};

class MemorySource : public ByteSource {
  public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    std::size_t read(char* into, std::size_t n) override;
    std::optional<std::uint64_t> length() const override { return bytes_.size(); }
    bool rewind() override {
        pos_ = 0;
        return true;
    }

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// A regular file of the file layer, read from its start; not open when it is missing or is not a
// regular file.
class FileSource : public ByteSource {
  public:
    FileSource(FileSystem& fs, const std::filesystem::path& path);
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    bool isOpen() const { return file_ != nullptr; }
    std::size_t read(char* into, std::size_t n) override;
    bool failed() const override { return !file_ || failed_; }
    std::optional<std::uint64_t> length() const override { return length_; }
    bool rewind() override;

  private:
    std::unique_ptr<File> file_;
    std::uint64_t position_ = 0;
    bool failed_ = false;
    std::optional<std::uint64_t> length_;
};

class LineReader {
  public:
    static constexpr std::size_t kDefaultMaxLine = 1 << 20;

    explicit LineReader(ByteSource& source, std::size_t maxLine = kDefaultMaxLine);

    // The next line without its line end; valid until the next call. False at the end of the
    // input and on an error: a line longer than the limit, a NUL byte (binary or UTF-16 data)
    // or a failed read; error() then tells which, naming the line.
    bool next(std::string_view& line);

    // 1-based number of the line last returned.
    long lineNumber() const { return line_; }
    // Bytes of the input consumed so far, line ends included.
    std::uint64_t consumed() const { return consumed_; }
    const Status& error() const { return error_; }
    // True when no byte is left to read (reads ahead when the buffer is empty).
    bool exhausted();

  private:
    bool fill();

    ByteSource& source_;
    std::size_t maxLine_;
    std::vector<char> buf_;
    std::size_t pos_ = 0, end_ = 0;
    bool eof_ = false;
    long line_ = 0;
    std::uint64_t consumed_ = 0;
    Status error_;
};

} // namespace zel
