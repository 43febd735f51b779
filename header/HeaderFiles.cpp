#include "header/HeaderFiles.h"

#include "wellstore/FileIO.h"
#include "wellstore/WellPaths.h"

namespace zel {

Status writeHeaderFiles(const std::filesystem::path& headerPath, const WellHeader& header,
                        const HeaderExtension& extension) {
    Bytes old;
    const bool hadHeader = fileio::exists(headerPath);
    if (hadHeader)
        if (Status s = fileio::readWhole(headerPath, old); !s)
            return s;
    if (Status s = fileio::writeWhole(headerPath, header.encode()); !s)
        return Status::ioError("The header could not be written to " + headerPath.string() + ": " +
                               s.message());
    const auto ext = extensionPath(headerPath);
    if (Status s = fileio::writeWhole(ext, extension.encode()); !s) {
        Status back = hadHeader ? fileio::writeWhole(headerPath, old) : Status::success();
        std::string message =
            "The header extension could not be written to " + ext.string() + ": " + s.message();
        if (!back)
            message += "; the header itself could not be put back either: " + back.message();
        return Status::ioError(message);
    }
    return Status::success();
}

} // namespace zel
