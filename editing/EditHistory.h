// Undo and redo of the edits of the log. Every edit becomes one command that holds the exact
// bytes it changed: the depth records by step number (so a step that has scrolled out of the
// record window is restored in the file), the text records with their `InUse` flags, and the
// lengths of the text files it made grow. Undo writes the bytes before, redo the bytes after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editing/WellAccess.h"
#include "platform/Status.h"
#include "wellstore/Coding.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextRecords.h"

namespace zel::editing {

struct DepthChange {
    std::int64_t step = 0;
    DepthRecord before, after;
};

// A text record; empty bytes stand for a record past the end of its file.
struct TextChange {
    TextFile file = TextFile::Litho;
    std::int64_t record = 0;
    Bytes before, after;
};

// The length of a text file; nothing when the file does not exist.
struct TextLength {
    TextFile file = TextFile::Litho;
    std::optional<std::uint64_t> before, after;
};

struct EditCommand {
    std::string name; // what the command does, as the Undo and Redo entries name it
    std::vector<DepthChange> depth;
    std::vector<TextChange> texts;
    std::vector<TextLength> lengths;

    bool empty() const { return depth.empty() && texts.empty() && lengths.empty(); }
};

// Writes the bytes before (undo) or after (redo) of every change.
Status undoCommand(const EditCommand& c, WellAccess& well);
Status redoCommand(const EditCommand& c, WellAccess& well);

// Collects what one edit changes. begin() keeps the record window as it is; text records and
// steps outside the window are kept when the edit touches them, before it writes them. finish()
// compares everything kept with what is there now.
class ChangeRecorder {
  public:
    void begin(WellAccess& well);
    bool active() const { return well_ != nullptr; }
    // Before a step outside the record window is written.
    void touchStep(std::int64_t step);
    // Before a text record is written.
    void touchText(TextFile file, std::int64_t record);
    // The changes since begin(); the recorder is idle afterwards.
    EditCommand finish(std::string name);
    void abandon() { *this = ChangeRecorder{}; }

  private:
    WellAccess* well_ = nullptr;
    std::map<std::int64_t, DepthRecord> steps_;
    std::map<std::pair<TextFile, std::int64_t>, Bytes> texts_;
    std::map<TextFile, std::optional<std::uint64_t>> lengths_;
};

class EditHistory {
  public:
    static constexpr std::size_t kLimit = 500; // the oldest commands are dropped beyond this

    // Adds a command that has been carried out; commands undone before are dropped.
    void push(EditCommand c);
    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < commands_.size(); }
    // Names of the command that undo and redo would act on; empty when there is none.
    std::string undoName() const { return canUndo() ? commands_[done_ - 1].name : std::string(); }
    std::string redoName() const { return canRedo() ? commands_[done_].name : std::string(); }
    // On failure the command stays where it was.
    Status undo(WellAccess& well);
    Status redo(WellAccess& well);
    void clear();
    bool empty() const { return commands_.empty(); }
    std::size_t size() const { return commands_.size(); }

  private:
    std::vector<EditCommand> commands_;
    std::size_t done_ = 0;
};

} // namespace zel::editing
