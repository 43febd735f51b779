#include "import/CurveWrites.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "wellstore/Coding.h"
#include "wellstore/FileIO.h"

namespace zel {
namespace {

// Above this span the block is written sample by sample instead of as one patched range.
constexpr std::int64_t kMaxPatchBytes = 16 << 20;
// Gathered whole blocks are written once they reach this size.
constexpr std::size_t kRunBytes = 64 << 10;

// putF32 (little-endian), as one store where the machine is little-endian itself.
void storeF32(std::uint8_t* p, float v) {
    if constexpr (std::endian::native == std::endian::little)
        std::memcpy(p, &v, 4);
    else
        putF32(p, v);
}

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
    if (Status st = patch(*f, file, false); !st)
        return st;
    return f->close();
}

Status CurveWrites::apply(File& file, const std::filesystem::path& name) {
    Status s = writes_.empty() ? Status::success() : patch(file, name, true);
    writes_.clear();
    return s;
}

Status CurveWrites::finish(File& file) {
    if (run_.empty())
        return Status::success();
    Status s = file.writeAt(runAt_, run_.data(), run_.size());
    run_.clear();
    return s;
}

Status CurveWrites::patch(File& f, const std::filesystem::path& file, bool gather) {
    std::int64_t lo = writes_.front().index, hi = lo;
    bool ascending = true; // each index above the one before
    for (std::size_t k = 1; k < writes_.size(); ++k) {
        const std::int64_t i = writes_[k].index;
        ascending &= i > writes_[k - 1].index;
        lo = std::min(lo, i);
        hi = std::max(hi, i);
    }
    if (lo < 0)
        return Status::invalidArgument("Bad sample position in " + file.string());
    std::int64_t span = (hi - lo + 1) * 4;
    if (span <= kMaxPatchBytes) {
        // A block whose every sample is written, in order (rows at every sample, the usual
        // import), needs nothing of the file: it is written without reading it first.
        const bool whole = ascending && writes_.size() == static_cast<std::size_t>(hi - lo + 1);
        const std::uint64_t at = static_cast<std::uint64_t>(lo) * 4;
        if (whole && gather) {
            if (!run_.empty() && at != runAt_ + run_.size())
                if (Status st = finish(f); !st)
                    return st;
            if (run_.empty())
                runAt_ = at;
            const std::size_t from = run_.size();
            run_.resize(from + static_cast<std::size_t>(span));
            for (std::size_t k = 0; k < writes_.size(); ++k)
                storeF32(run_.data() + from + k * 4, writes_[k].value);
            return run_.size() >= kRunBytes ? finish(f) : Status::success();
        }
        // Gathered bytes go first: this block may read them or write over them.
        if (Status st = finish(f); !st)
            return st;
        if (whole) {
            block_.resize(static_cast<std::size_t>(span));
        } else {
            block_.assign(static_cast<std::size_t>(span), 0);
            std::size_t got = 0; // bytes past the end stay zero, as a write there would leave them
            if (Status st = f.readAt(at, block_.size(), block_.data(), got); !st)
                return st;
        }
        for (const Write& w : writes_)
            storeF32(block_.data() + (w.index - lo) * 4, w.value);
        return f.writeAt(at, block_.data(), block_.size());
    }
    if (Status st = finish(f); !st)
        return st;
    for (const Write& w : writes_) {
        std::uint8_t b[4];
        putF32(b, w.value);
        if (Status st = f.writeAt(static_cast<std::uint64_t>(w.index) * 4, b, 4); !st)
            return st;
    }
    return Status::success();
}

} // namespace zel
