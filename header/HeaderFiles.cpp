#include "header/HeaderFiles.h"

#include "wellstore/FileSetRewrite.h"
#include "wellstore/WellPaths.h"

namespace zel {

Status writeHeaderFiles(const std::filesystem::path& headerPath, const WellHeader& header,
                        const HeaderExtension& extension) {
    // The journal lives beside the data file, where every opening of the well looks for it.
    FileSetRewrite rewrite(dataPathForHeader(headerPath));
    rewrite.replace(extensionPath(headerPath), extension.encode());
    rewrite.replace(headerPath, header.encode());
    if (Status s = rewrite.commit(); !s)
        return Status::ioError("The header could not be written to " + headerPath.string() + ": " +
                               s.message());
    return Status::success();
}

} // namespace zel
