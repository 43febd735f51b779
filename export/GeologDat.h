// The Geolog track file "WELL.DAT": a header block, one curve track per exported curve, and the
// text and choice tracks of the engineering comments, coded geology and descriptions.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "export/ExportShared.h"
#include "platform/Status.h"
#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/ScaleTable.h"

namespace zel {

class AnsiTextWriter;
struct WellSession;

// Keeps characters 14 to 127; a text beginning with "." loses its first two characters first.
std::string DatText(std::string_view text);

// x through "####0.00", right-aligned in 10 (D10) or 14 (D14) characters; a longer text keeps
// its last characters.
std::string D10(float x);
std::string D14(float x);

// The track codes of the tables: lithology code (0..38) to lithology track code, and symbol byte to
// the symbol track code (empty where the table has none). Nothing for a code outside the table.
std::optional<int> datLithologyCode(int lith);
std::optional<std::string> datSymbolCode(int code);

class clsExportGeologDAT {
  public:
    std::string Well;              // the well data path
    std::filesystem::path Outfile; // destination folder + "WELL.DAT"

    // The curve entries: ticks of the curve choice window and the open well's curve slots, scale
    // intervals, depth range and step, which the curve tracks follow.
    void setCurveEntries(const WellSession& session, const CurveTicks& ticks);

    // Writes the header block and every track, one after the other, into Outfile; the records are
    // walked once for each geology track, so nothing held grows with the length of the well. A
    // well whose files fail validateWell, an open well's depth range that is not valid, a header
    // extension that is there but cannot be read, a code outside its table or an unreadable text
    // record stops the export with a message; Outfile is then not written. A missing extension
    // reads as blank.
    Status CreateDATFile();

  private:
    // The curve tracks, each followed by two lines of two blanks, and the end of the block. H is
    // the top depth as the track lines begin with it (D10).
    void writeCurveTracks(AnsiTextWriter& out, const std::string& H) const;

    CurveTicks ticks_{};
    CurveExtensions extensions_{};
    CurveDefinitions definitions_{};
    ScaleTable scales_;
    float top_ = 0, bottom_ = 0, step_ = 1;
    std::filesystem::path headerPath_; // the open well's header, named when its range is refused
};

} // namespace zel
