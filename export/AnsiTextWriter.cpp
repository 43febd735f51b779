#include "export/AnsiTextWriter.h"

namespace zel {

AnsiTextWriter::AnsiTextWriter(File& file) : file_(file) {
    buffer_.reserve(kPieceBytes);
}

void AnsiTextWriter::raw(std::string_view text) {
    if (!status_)
        return;
    // Handed over before the text would outgrow the piece, so the buffer never needs a larger copy.
    if (buffer_.size() + text.size() > kPieceBytes)
        flush();
    buffer_.append(text);
}

Status AnsiTextWriter::flush() {
    if (status_ && !buffer_.empty())
        status_ = file_.append(buffer_);
    buffer_.clear();
    return status_;
}

Status writeAnsiTextFile(const std::filesystem::path& target,
                         const std::function<Status(AnsiTextWriter&)>& write) {
    return rewriteFileAtomically(currentFileSystem(), target, [&](File& file) {
        AnsiTextWriter out(file);
        if (Status s = write(out); !s)
            return s;
        return out.flush();
    });
}

} // namespace zel
