/*
 * Holds the server's list of wells for the open-from-office window and turns it into table cells
 * and a pull. load fills wells_ after a schema check, columns and rows render that list through
 * wellsTableCells, and check and pull take a row index into the same list, so load must run first
 * and a row always means a well as of the last load. pull asks the user before replacing an
 * existing folder and hands the actual work to pullWell.
 */
#include "office/OfficeWellChoice.h"

#include "office/Pull.h"
#include "office/WellListText.h"
#include "platform/FileSystem.h"

namespace zel::office {

Status OfficeWellChoice::load(OfficeStore& store) {
    // Cleared first, so a failed load never leaves the list of an earlier load behind for rows or
    // pull to use.
    wells_.clear();
    SchemaOutcome schema;
    // Passing false checks the schema without bringing it forward; publishWell passes true.
    if (Status s = store.prepareSchema(false, schema); !s)
        return s;
    return store.listWells(wells_);
}

std::vector<std::string> OfficeWellChoice::columns() const {
    // wellsTableCells puts the column heads in its first row, so an empty list still gives the
    // heads.
    return wellsTableCells({}).front();
}

std::vector<std::vector<std::string>> OfficeWellChoice::rows() const {
    std::vector<std::vector<std::string>> cells = wellsTableCells(wells_);
    // Drops the head row, leaving one row per well in the order of wells_, so a table row index is
    // an index into wells_.
    cells.erase(cells.begin());
    return cells;
}

Status OfficeWellChoice::check(int row) const {
    // A negative row or one past the end is refused; with an empty list every row is.
    if (row < 0 || static_cast<std::size_t>(row) >= wells_.size())
        return Status::invalidArgument("Choose a well of the list first.");
    const WellListing& w = wells_[static_cast<std::size_t>(row)];
    if (!w.complete)
        return Status::invalidArgument("The well " + w.key +
                                       " is not complete on the office server: its last "
                                       "publish, from installation " +
                                       w.installation + ", did not finish. Publish it again first.");
    return Status::success();
}

Status OfficeWellChoice::pull(OfficeStore& store, int row, const std::filesystem::path& intoDir,
                              UserGateway& gateway, ProgressSink* progress,
                              std::filesystem::path& folder) const {
    folder.clear();
    if (Status s = check(row); !s)
        return s;
    const WellListing& w = wells_[static_cast<std::size_t>(row)];
    PullOptions options;
    // An empty w.folder makes target intoDir itself; the existence check below skips that case,
    // and pullWell then refuses the empty folder name.
    const std::filesystem::path target = intoDir / w.folder;
    FileSystem& fs = currentFileSystem();
    if (!w.folder.empty() && (fs.isDirectory(target) || fs.isFile(target))) {
        // Declining returns success with folder still empty.
        if (gateway.ask("The folder " + target.string() + " is there already. Replace it with the well " +
                            w.key + " from the office server?",
                        Buttons::YesNo, Icon::Question, "Open from office") != Answer::Yes)
            return Status::success();
        // Without replace, pullWell refuses a target that already exists.
        options.replace = true;
    }
    PullReport report;
    if (Status s = pullWell(currentFileSystem(), store, w.key, intoDir, options, progress, report); !s)
        return s;
    folder = report.folder;
    return Status::success();
}

} // namespace zel::office
