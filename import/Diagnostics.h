// Remarks an import collects while it reads, each with the line it concerns, so the user sees
// every odd line of a file in one list instead of the import stopping at the first.
#pragma once

#include <string>
#include <vector>

namespace zel {

struct Diagnostic {
    enum class Level { Note, Warning, Error };
    Level level = Level::Warning;
    long line = 0; // 1-based; 0 when it concerns the whole file
    std::string text;
};

class Diagnostics {
  public:
    static constexpr std::size_t kLimit = 200; // a file of garbage must not fill the memory

    void add(Diagnostic::Level level, long line, std::string text);
    void warn(long line, std::string text) { add(Diagnostic::Level::Warning, line, std::move(text)); }
    void error(long line, std::string text) { add(Diagnostic::Level::Error, line, std::move(text)); }
    void note(long line, std::string text) { add(Diagnostic::Level::Note, line, std::move(text)); }

    // Adds the remarks of another list after these, as if they had been added here one by one.
    void append(const Diagnostics& other);

    const std::vector<Diagnostic>& items() const { return items_; }
    std::size_t dropped() const { return dropped_; }
    bool empty() const { return items_.empty(); }
    // One line per remark, "line N: text", and a last line counting the remarks left out.
    std::string format(std::size_t maxLines = kLimit) const;

  private:
    std::vector<Diagnostic> items_;
    std::size_t dropped_ = 0;
};

} // namespace zel
