// The program's dictionary for the whole run: the table and its file, saved after every change
// so that a crash loses no word.
#pragma once

#include <filesystem>
#include <vector>

#include "editing/dictionary/Dictionary.h"
#include "editing/dictionary/DictionaryFile.h"
#include "platform/Status.h"

namespace zel {

class ProgramDictionary {
  public:
    explicit ProgramDictionary(std::filesystem::path file) : file_(std::move(file)) {}

    // Loads and sorts the file. NotFound leaves an empty table. When lines had to be left out,
    // the file as it was is copied to backupCopy() first, since the next save drops them.
    Status load(std::vector<DictionaryIssue>* issues = nullptr);

    Dictionary& words() { return words_; }
    const Dictionary& words() const { return words_; }
    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path backupCopy() const;

    // Saves the table after a change. On failure the change stays in memory, unsaved() is true and
    // the next change or saveIfUnsaved() tries again.
    Status changed();
    Status saveIfUnsaved() { return unsaved_ ? changed() : Status::success(); }
    bool unsaved() const { return unsaved_; }

  private:
    std::filesystem::path file_;
    Dictionary words_;
    bool unsaved_ = false;
};

} // namespace zel
