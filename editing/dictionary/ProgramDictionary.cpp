/*
 * Keeps the dictionary table in step with its file: load() parses the file and, when lines were
 * left out, copies the untouched bytes aside before any save can drop them; changed() writes the
 * whole table back and records a failed save in unsaved_ for a later retry.
 */
#include "editing/dictionary/ProgramDictionary.h"

#include "wellstore/FileIO.h"
#include "wellstore/WellPaths.h"

namespace zel {

std::filesystem::path ProgramDictionary::backupCopy() const {
    return withSuffix(file_, ".bak");
}

Status ProgramDictionary::load(std::vector<DictionaryIssue>* issues) {
    std::vector<DictionaryIssue> found;
    Status s = LoadDictionary(file_, words_, &found);
    unsaved_ = false;
    // A backup is written only when the parse succeeded and still left lines out; a clean file
    // leaves any existing backup alone.
    if (s && !found.empty()) {
        Bytes original;
        if (Status r = fileio::readWhole(file_, original); !r)
            return r;
        if (Status w = fileio::writeWhole(backupCopy(), original); !w)
            return w;
    }
    if (issues)
        *issues = std::move(found);
    return s;
}

Status ProgramDictionary::changed() {
    Status s = SaveDictionary(file_, words_);
    unsaved_ = !s.ok();
    if (!s)
        return Status::ioError("The dictionary could not be saved; the change is kept until the next save: " +
                               s.message());
    return s;
}

} // namespace zel
