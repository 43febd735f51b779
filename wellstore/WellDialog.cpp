/*
 * Holds the well dialog's choices and turns them into an open or create decision, with no widget
 * code. The choose and select handlers mostly set fields and re-enable Apply. apply resolves the
 * directory to the well's paths, asks through the gateway whether to replace an existing header,
 * checks the typed depth range in creating mode, and then disables Apply. ok checks the range
 * first and then calls apply.
 */
#include "wellstore/WellDialog.h"

#include <charconv>
#include <cmath>

#include "wellstore/FileIO.h"
#include "wellstore/NewWellRange.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellSession.h"

namespace zel {

void WellDialogState::activate(const WellSession& session) {
    option8Enabled = false;
    option3Enabled = option4Enabled = option5Enabled = true;
    scale = 240;
    text2 = shortNumberText(session.header.TopDepth);
    text3 = shortNumberText(session.header.BottomDepth);
    rebuildList();
}

void WellDialogState::setDirectory(const std::filesystem::path& dir) {
    directory = dir;
    applyEnabled = true;
    rebuildList();
}

void WellDialogState::selectListLine(std::size_t line) {
    if (line >= list.size())
        return;
    directory = list[line].directory;
    applyEnabled = true;
}

void WellDialogState::showOpenedWell(const WellHeader& header) {
    meters = header.Units.str() != "feet";
    const int s = header.DisplayScale;
    // Only 48, 600 and 1200 are kept as read; 240 and any other value show as 240.
    scale = s == 48 || s == 600 || s == 1200 ? s : 240;
    auto integerPart = [](double v) {
        char b[32];
        // Truncates toward zero, and adding 0.0 turns -0.0 into +0.0: -0.7 gives "0", and 1234.9
        // gives "1234".
        auto r = std::to_chars(b, b + sizeof b, std::trunc(v) + 0.0, std::chars_format::fixed, 0); // no "-0"
        return std::string(b, r.ptr);
    };
    text2 = integerPart(header.TopDepth);
    text3 = integerPart(header.BottomDepth);
}

void WellDialogState::chooseWell() {
    applyEnabled = true;
    kind = LogKind::Well;
    kindWord = " well ";
    option8Enabled = false;
    option3Enabled = option4Enabled = option5Enabled = true;
    scale = 240;
}

void WellDialogState::chooseCore() {
    applyEnabled = true;
    scale = 48;
    kind = LogKind::Core;
    kindWord = " core ";
    option8Enabled = true;
    option3Enabled = option4Enabled = option5Enabled = false;
}

float WellDialogState::step() const {
    return stepFor(kind, units(), scale);
}

std::optional<double> WellDialogState::top() const {
    return wholeNumber(text2);
}
std::optional<double> WellDialogState::bottom() const {
    return wholeNumber(text3);
}

Status WellDialogState::checkDepthRange() const {
    auto t = top(), b = bottom();
    if (!t || !b)
        return Status::invalidArgument(kInvalidDepthRange);
    return checkNewWellRange(*t, *b, step());
}

void WellDialogState::rebuildList() {
    list = buildWellList(directory);
}

WellDialogState::Decision WellDialogState::apply(UserGateway& gateway) {
    Decision d;
    std::filesystem::path dir = directory;
    // A path that ends in a separator has no filename. Stepping to its parent makes "wells/" name
    // the directory "wells".
    if (!dir.empty() && !dir.has_filename())
        dir = dir.parent_path();
    // A root such as "/" still has an empty filename and is refused.
    if (dir.empty() || dir.filename().empty()) {
        gateway.message("Please select a directory");
        return d;
    }
    d.paths = wellPathsFor(dir, kind, coreNumber);
    // Only a well log takes a name from its data path; a core decision carries an empty name.
    d.wellName = kind == LogKind::Well ? wellNameFromDataPath(d.paths.data) : std::string();

    bool create = false;
    // In opening mode create stays false. In creating mode an existing header is replaced only on
    // Yes, and a No goes on to open the well if both of its files exist.
    if (!FileOpen) {
        if (fileio::exists(d.paths.header))
            create =
                gateway.ask("Do you want to replace the file that exists", Buttons::YesNo) == Answer::Yes;
        else
            create = true;
    }
    // The typed range is checked only in creating mode; opening ignores the depth boxes.
    if (Status s = FileOpen ? Status::success() : checkDepthRange(); !s) {
        gateway.message(s.message());
        return d;
    }
    if (create) {
        d.action = Action::Create;
    } else if (fileio::exists(d.paths.header) && fileio::exists(d.paths.data)) {
        d.action = Action::Open;
    } else {
        gateway.message("Create a blank new file first");
    }
    // Reached on every path past the range check, even with Action::None, so Apply stays off until
    // another choice turns it back on.
    applyEnabled = false;
    return d;
}

std::optional<WellDialogState::Decision> WellDialogState::ok(UserGateway& gateway) {
    // apply repeats this check, but stopping here returns nothing instead of a None decision.
    if (Status s = FileOpen ? Status::success() : checkDepthRange(); !s) {
        gateway.message(s.message());
        return std::nullopt;
    }
    return apply(gateway);
}

} // namespace zel
