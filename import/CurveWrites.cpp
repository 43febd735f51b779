#include "import/CurveWrites.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "wellstore/Coding.h"

namespace zel {
namespace {

// Above this span the block is written sample by sample instead of as one patched range.
constexpr std::int64_t kMaxPatchBytes = 16 << 20;

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

Status ioError(const char* what, const std::filesystem::path& p) {
    return Status::failure(std::string(what) + " " + p.string() + ": " + std::strerror(errno));
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t n, off_t at) {
    while (n > 0) {
        ssize_t k = ::pwrite(fd, data, n, at);
        if (k < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += k;
        n -= static_cast<std::size_t>(k);
        at += k;
    }
    return true;
}

} // namespace

Status CurveWrites::apply(const std::filesystem::path& file, bool create) {
    Status s = applyAll(file, create);
    writes_.clear();
    return s;
}

Status CurveWrites::applyAll(const std::filesystem::path& file, bool create) const {
    if (writes_.empty())
        return Status::success();
    Fd f;
    f.fd = ::open(file.c_str(), O_RDWR | (create ? O_CREAT : 0), 0644);
    if (f.fd < 0)
        return ioError("Cannot open", file);

    std::int64_t lo = writes_.front().index, hi = lo;
    for (const Write& w : writes_) {
        lo = std::min(lo, w.index);
        hi = std::max(hi, w.index);
    }
    if (lo < 0)
        return Status::failure("Bad sample position in " + file.string());
    std::int64_t span = (hi - lo + 1) * 4;
    if (span <= kMaxPatchBytes) {
        std::vector<std::uint8_t> block(static_cast<std::size_t>(span), 0);
        off_t at = static_cast<off_t>(lo * 4);
        std::size_t got = 0;
        while (got < block.size()) {
            ssize_t k = ::pread(f.fd, block.data() + got, block.size() - got, at + static_cast<off_t>(got));
            if (k < 0 && errno == EINTR)
                continue;
            if (k < 0)
                return ioError("Cannot read", file);
            if (k == 0)
                break; // past the end: zero bytes, as a write there would leave them
            got += static_cast<std::size_t>(k);
        }
        for (const Write& w : writes_)
            putF32(block.data() + (w.index - lo) * 4, w.value);
        // Bytes past the old end that no write touched need not be written.
        std::size_t len = static_cast<std::size_t>((hi - lo + 1) * 4);
        if (!writeAll(f.fd, block.data(), len, at))
            return ioError("Cannot write", file);
    } else {
        for (const Write& w : writes_) {
            std::uint8_t b[4];
            putF32(b, w.value);
            if (!writeAll(f.fd, b, 4, static_cast<off_t>(w.index * 4)))
                return ioError("Cannot write", file);
        }
    }
    return Status::success();
}

} // namespace zel
