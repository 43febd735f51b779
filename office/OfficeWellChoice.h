// The "Open from office" window without its widgets: the wells of the office server as
// `zelcli wells` lists them, the one chosen, and pulling it into the program directory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "office/OfficeStore.h"
#include "platform/Progress.h"
#include "platform/UserGateway.h"

namespace zel::office {

class OfficeWellChoice {
  public:
    // Reads the server's list of wells. A database of another schema version is refused and left
    // as it is: only a publish brings it forward.
    Status load(OfficeStore& store);

    const std::vector<WellListing>& wells() const { return wells_; }
    // The column heads and one row of cells a well.
    std::vector<std::string> columns() const;
    std::vector<std::vector<std::string>> rows() const;

    // Whether the well of the row can be pulled; the refusal says why (an unfinished publish).
    Status check(int row) const;

    // Pulls the well of the row into intoDir/<its folder>. A folder of that name already there is
    // replaced only when the user agrees; declining pulls nothing and leaves `folder` empty.
    Status pull(OfficeStore& store, int row, const std::filesystem::path& intoDir, UserGateway& gateway,
                ProgressSink* progress, std::filesystem::path& folder) const;

  private:
    std::vector<WellListing> wells_;
};

} // namespace zel::office
