// The data entry window without widgets: fourteen rows of one curve's samples with their depths,
// paged through the curve file. Positions are 1-based byte positions in the curve file: sample j
// of step s is at 40 s + 4 j + 1. The page is 140 samples read from position P; R is the position
// of the top row, which shows page element o = (R - P) / 4; row i shows element o + k i, so rows
// are k samples apart (k = 10 is one row per step).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

// Where a curve was left: page position, top-row position and top-row element.
struct PagePosition {
    std::int64_t P = 0, R = 0, o = 0;
};
// One per curve slot (slot s at index s - 1), kept for the whole run so that every curve reopens
// where it was left.
using PagePositions = std::array<PagePosition, 8>;

class DataEntryState {
  public:
    static constexpr int kRows = 14;
    static constexpr int kPageSamples = 140;
    static constexpr std::int64_t kPageBytes = 4 * kPageSamples;
    // Samples per row for the entries of the points-per-line list, which are also the indices of
    // a curve's PointsPerStep.
    static constexpr std::array<int, 4> kSamplesPerRow = {10, 5, 2, 1};
    static const std::array<std::string, 4> kPointsCaptions;

    DataEntryState(WellSession& session, UserGateway& gateway, PagePositions& positions);

    // Opening the window: clears the rows, lists the curves, starts at the top with k = 1 and
    // chooses the first curve.
    void load();

    // The non-blank curve extensions (UTF-8), in slot order.
    const std::vector<std::string>& curveList() const { return curveNames_; }
    int curveIndex() const { return curveIndex_; } // -1 when no curve is chosen
    int slot() const { return slot_; }             // 0 when no curve is chosen
    const std::filesystem::path& curveFile() const { return file_; }
    void chooseCurve(int listIndex);

    int pointsIndex() const { return pointsIndex_; } // -1 when no entry is chosen
    void choosePointsPerLine(int listIndex);

    int k() const { return k_; }
    std::int64_t P() const { return P_; }
    std::int64_t R() const { return R_; }
    std::int64_t o() const { return o_; }
    // The end position: (steps of the well, rounded) x 40 + 5.
    std::int64_t E() const;

    const std::array<std::string, kRows>& rows() const { return rows_; }
    const std::array<std::string, kRows>& depths() const { return depths_; }
    // The user typed into row i.
    void typeRow(int i, std::string text);

    bool interpolateEnabled() const { return interpolateEnabled_; }
    bool navigationEnabled() const { return navigationEnabled_; } // scroll controls, points list, Go To Depth
    bool applyEnabled() const { return applyEnabled_; }

    // Reads the page at P and fills the rows; keeps the slot's position.
    void showPage();
    // Writes the rows the user changed (typed or interpolated since the page was shown) into the
    // curve, through writeSamples; rows left as shown are not written, so samples another writer
    // (the live feed) put into the page meanwhile stay. Nothing when no curve or no points entry
    // is chosen.
    Status savePage();

    // The moves save the page first; a failed save is shown and the view stays where it is.
    void rowDown();
    void tenRowsDown();
    void rowUp();
    void tenRowsUp();

    // Enter or Down in row i: the row that gets the focus; the view scrolls in the last row.
    int nextRow(int row);
    // Up in row i: likewise at the first row.
    int previousRow(int row);

    // "Apply": saves the page and lets the main window repaint its log.
    void apply();
    // "Go To Depth": asks for a depth and shows the page there.
    void goToDepth();
    // "Interpolate": fills the rows between every two rows holding values above 0.
    void interpolate();

    // Repaints the main window's log picture; called after "Apply".
    std::function<void()> onApplied;
    // Writes samples the user edited into a curve of the well (the program routes them through
    // the well's writer); unset, they go straight into the curve file.
    std::function<Status(std::string_view extension, std::int64_t firstSample,
                         const std::vector<float>& samples)>
        writeSamples;

  private:
    void clearRows();
    void restorePosition();
    bool move(std::int64_t stepBytes, std::int64_t endTestBytes);
    bool moveUp(std::int64_t stepBytes);
    bool saveOrTell();

    WellSession& session_;
    UserGateway& gateway_;
    PagePositions& positions_;

    std::vector<std::string> curveNames_;
    std::vector<int> curveSlots_;
    int curveIndex_ = -1;
    int slot_ = 0;
    std::filesystem::path file_;
    int pointsIndex_ = -1;

    int k_ = 1;
    std::int64_t P_ = 1, R_ = 1, o_ = 0;
    std::vector<float> page_;
    std::array<std::string, kRows> rows_;
    std::array<std::string, kRows> shown_; // the rows as read from the file or last saved
    std::array<std::string, kRows> depths_;

    bool interpolateEnabled_ = false;
    bool navigationEnabled_ = false;
    bool applyEnabled_ = false;
};

} // namespace zel
