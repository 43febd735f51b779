/*
 * Undo and redo for log edits. ChangeRecorder keeps the first-seen contents of each depth step,
 * text record and text-file length that an edit touches, and finish() turns only the differences
 * into an EditCommand. EditHistory stores those commands, with done_ marking how many are applied.
 * Undo writes the kept "before" bytes and redo the "after" bytes, through one apply routine.
 */
#include "editing/EditHistory.h"

#include "wellstore/FileIO.h"

namespace zel::editing {
namespace {

// Records are numbered from 1, so record 1 starts at offset 0 and record 3 at twice the record
// size.
std::uint64_t recordOffset(TextFile file, std::int64_t record) {
    return static_cast<std::uint64_t>(record - 1) * textRecordSize(file);
}

// The record's bytes, or nothing when it starts at or past the end of the file.
Bytes readTextBytes(const std::filesystem::path& path, TextFile file, std::int64_t record) {
    auto length = fileio::size(path);
    // Both a missing file and a record starting at or past its end give empty bytes, which apply
    // then skips.
    if (!length || recordOffset(file, record) >= *length)
        return {};
    Bytes b;
    if (!fileio::readAt(path, recordOffset(file, record), textRecordSize(file), b))
        return {};
    return b;
}

// Gives the file the length (removing it for nothing); a shorter file is rewritten whole and
// atomically, so a failure leaves the old file.
Status setLength(const std::filesystem::path& path, std::optional<std::uint64_t> length) {
    auto now = fileio::size(path);
    // Two empty optionals compare equal, so a file that was absent and should stay absent needs no
    // work.
    if (now == length)
        return Status::success();
    if (!length)
        return currentFileSystem().remove(path);
    if (!now)
        return fileio::writeWhole(path, Bytes(*length, 0));
    if (*now < *length)
        return fileio::writeAt(path, *now, Bytes(*length - *now, 0));
    Bytes whole;
    if (Status s = fileio::readWhole(path, whole); !s)
        return s;
    whole.resize(*length);
    return fileio::writeWhole(path, whole);
}

// Text bytes go first, then file lengths, then depth records. Undo walks the text and depth lists
// backwards, so the earliest-kept state is written last.
Status apply(const EditCommand& c, WellAccess& well, bool undo) {
    if (undo) {
        for (auto it = c.texts.rbegin(); it != c.texts.rend(); ++it)
            if (!it->before.empty())
                if (Status s = fileio::writeAt(well.textFile(it->file), recordOffset(it->file, it->record),
                                               it->before);
                    !s)
                    return s;
    } else {
        for (const TextChange& t : c.texts)
            if (!t.after.empty())
                if (Status s =
                        fileio::writeAt(well.textFile(t.file), recordOffset(t.file, t.record), t.after);
                    !s)
                    return s;
    }
    // On undo, a file the edit made longer is cut back after its records are restored. A record
    // that lay past the old end has empty "before" bytes and is not written.
    for (const TextLength& l : c.lengths)
        if (Status s = setLength(well.textFile(l.file), undo ? l.before : l.after); !s)
            return s;
    if (undo) {
        for (auto it = c.depth.rbegin(); it != c.depth.rend(); ++it)
            if (Status s = well.write(it->step, it->before); !s)
                return s;
    } else {
        for (const DepthChange& d : c.depth)
            if (Status s = well.write(d.step, d.after); !s)
                return s;
    }
    return Status::success();
}

} // namespace

Status undoCommand(const EditCommand& c, WellAccess& well) {
    return apply(c, well, true);
}

Status redoCommand(const EditCommand& c, WellAccess& well) {
    return apply(c, well, false);
}

void ChangeRecorder::begin(WellAccess& well) {
    *this = ChangeRecorder{};
    well_ = &well;
    // When newPosition is not positive, no window steps are kept up front, and only steps passed
    // to touchStep are recorded.
    if (well.window().newPosition() <= 0)
        return;
    const std::int64_t first = well.firstStep();
    // Window index i holds step first + i. Keeping the whole window lets finish() catch writes to
    // any visible step without a touch.
    for (int i = 0; i <= well.window().lastIndex(); ++i)
        steps_.emplace(first + i, well.window().at(i));
}

void ChangeRecorder::touchStep(std::int64_t step) {
    // An already kept step is not read again, so its pre-edit contents survive later touches in
    // the same edit.
    if (!well_ || steps_.count(step))
        return;
    DepthRecord r;
    well_->read(step, r);
    steps_.emplace(step, r);
}

void ChangeRecorder::touchText(TextFile file, std::int64_t record) {
    if (!well_ || record < 1)
        return;
    const auto path = well_->textFile(file);
    // A file's length is kept only at the first touch of any of its records, so it is the length
    // before the edit.
    if (!lengths_.count(file))
        lengths_.emplace(file, fileio::size(path));
    auto key = std::make_pair(file, record);
    if (!texts_.count(key))
        texts_.emplace(key, readTextBytes(path, file, record));
}

EditCommand ChangeRecorder::finish(std::string name) {
    EditCommand c;
    c.name = std::move(name);
    if (!well_)
        return c;
    for (const auto& [step, before] : steps_) {
        DepthRecord now;
        well_->read(step, now);
        // Steps that were kept but left unchanged produce no change, which keeps unchanged edits
        // empty.
        if (!(now == before))
            c.depth.push_back({step, before, now});
    }
    for (const auto& [key, before] : texts_) {
        Bytes now = readTextBytes(well_->textFile(key.first), key.first, key.second);
        if (now != before)
            c.texts.push_back({key.first, key.second, before, std::move(now)});
    }
    for (const auto& [file, before] : lengths_) {
        auto now = fileio::size(well_->textFile(file));
        if (now != before)
            c.lengths.push_back({file, before, now});
    }
    // Resets the recorder, so active() is false until the next begin().
    abandon();
    return c;
}

void EditHistory::push(EditCommand c) {
    // An edit that changed nothing adds no entry and leaves the redo tail intact.
    if (c.empty())
        return;
    // A new command drops every undone command after done_.
    commands_.resize(done_);
    commands_.push_back(std::move(c));
    // Pushes one at a time, so at most one command ever needs erasing to stay within kLimit.
    if (commands_.size() > kLimit)
        commands_.erase(commands_.begin());
    done_ = commands_.size();
}

Status EditHistory::undo(WellAccess& well) {
    if (!canUndo())
        return Status::success();
    Status s = undoCommand(commands_[done_ - 1], well);
    // done_ moves only on success; on failure the command can be tried again.
    if (s)
        --done_;
    return s;
}

Status EditHistory::redo(WellAccess& well) {
    if (!canRedo())
        return Status::success();
    Status s = redoCommand(commands_[done_], well);
    if (s)
        ++done_;
    return s;
}

void EditHistory::clear() {
    commands_.clear();
    done_ = 0;
}

} // namespace zel::editing
