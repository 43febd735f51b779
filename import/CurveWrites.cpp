#include "import/CurveWrites.h"

#include <algorithm>

#include "wellstore/Coding.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

// Above this span the block is written sample by sample instead of as one patched range.
constexpr std::int64_t kMaxPatchBytes = 16 << 20;

} // namespace

Status CurveWrites::apply(const std::filesystem::path& file, bool create) {
    Status s = applyAll(file, create);
    writes_.clear();
    return s;
}

Status CurveWrites::applyAll(const std::filesystem::path& file, bool create) {
    if (writes_.empty())
        return Status::success();
    if (!create && !fileio::exists(file))
        return Status::notFound("Cannot open " + file.string() + ": No such file or directory");
    std::unique_ptr<File> f;
    if (Status st = fileio::open(file, OpenMode::Update, f); !st)
        return st;
    if (Status st = patch(*f, file); !st)
        return st;
    return f->close();
}

Status CurveWrites::apply(File& file, const std::filesystem::path& name) {
    Status s = writes_.empty() ? Status::success() : patch(file, name);
    writes_.clear();
    return s;
}

Status CurveWrites::patch(File& f, const std::filesystem::path& file) {
    std::int64_t lo = writes_.front().index, hi = lo;
    for (const Write& w : writes_) {
        lo = std::min(lo, w.index);
        hi = std::max(hi, w.index);
    }
    if (lo < 0)
        return Status::invalidArgument("Bad sample position in " + file.string());
    std::int64_t span = (hi - lo + 1) * 4;
    if (span <= kMaxPatchBytes) {
        const std::size_t samples = static_cast<std::size_t>(hi - lo + 1);
        // A block whose every sample is written, in order (rows at every sample, the usual
        // import), needs nothing of the file: it is written without reading it first.
        bool whole = writes_.size() == samples;
        for (std::size_t k = 1; whole && k < writes_.size(); ++k)
            whole = writes_[k].index > writes_[k - 1].index;
        block_.assign(static_cast<std::size_t>(span), 0);
        const std::uint64_t at = static_cast<std::uint64_t>(lo) * 4;
        std::size_t got = 0; // bytes past the end stay zero, as a write there would leave them
        if (!whole)
            if (Status st = f.readAt(at, block_.size(), block_.data(), got); !st)
                return st;
        for (const Write& w : writes_)
            putF32(block_.data() + (w.index - lo) * 4, w.value);
        return f.writeAt(at, block_.data(), block_.size());
    }
    for (const Write& w : writes_) {
        std::uint8_t b[4];
        putF32(b, w.value);
        if (Status st = f.writeAt(static_cast<std::uint64_t>(w.index) * 4, b, 4); !st)
            return st;
    }
    return Status::success();
}

} // namespace zel
