/*
 * Builds the list of picture files by drawing each one in memory, then writes them in that order
 * into the program directory, stopping at the first failure.
 */
#include "catalogs/draw/InstallPictures.h"

#include "catalogs/GridPicture.h"
#include "catalogs/SymbolCatalog.h"
#include "catalogs/draw/SymbolDrawings.h"
#include "platform/FileSystem.h"

namespace zel {

std::vector<InstallPicture> installPictures() {
    std::vector<InstallPicture> out;
    out.push_back({"horzgrid.bmp", makeGridPicture()});
    // have is a linear scan, so a file named by several codes keeps the picture of the first
    // family and code that names it.
    auto have = [&out](const std::string& file) {
        for (const InstallPicture& p : out)
            if (p.file == file)
                return true;
        return false;
    };
    for (CatalogFamily family : kCatalogFamilies)
        for (const CatalogEntry& e : catalogEntries(family))
            if (!have(e.file))
                out.push_back({e.file, drawCatalogPicture(family, e.code)});
    return out;
}

Status writeInstallPictures(const std::filesystem::path& programDir) {
    if (Status s = currentFileSystem().createDirectories(programDir); !s)
        return s;
    // Files written before a failing one stay on disk.
    for (const InstallPicture& p : installPictures())
        if (Status s = writeBmp(programDir / p.file, p.picture); !s)
            return s;
    return Status::success();
}

} // namespace zel
