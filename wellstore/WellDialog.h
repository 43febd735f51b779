// The well dialog's state without widgets: opening and creating mode, the option buttons,
// the well list and the decision "Apply" takes. The Qt dialog binds its controls to this.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellList.h"
#include "wellstore/WellPaths.h"

namespace zel {

struct WellHeader;
struct WellSession;

class WellDialogState {
  public:
    // Shown for opening (true) or creating (false).
    bool FileOpen = true;

    std::filesystem::path directory; // Dir1: the current (project) directory
    std::vector<WellListEntry> list; // List1 and the paths behind its lines

    // Scale option buttons: Option8 (48), Option3 (240), Option4 (600), Option5 (1200).
    int scale = 240;
    bool option8Enabled = false, option3Enabled = true, option4Enabled = true, option5Enabled = true;
    bool meters = true;           // Option1 "Meters", else Option2 "Feet"
    LogKind kind = LogKind::Well; // Option6 "Well" / Option7 "Core"
    int coreNumber = 1;           // Combo1
    std::string text2, text3;     // From: and To: of the depth range
    bool applyEnabled = false;    // Command4
    std::string kindWord = " well ";

    // Every showing: scale options reset, the open well's depth range, the list rebuilt.
    void activate(const WellSession& session);
    void setDirectory(const std::filesystem::path& dir); // a directory chosen in Dir1
    // After a well was opened: the units, scale and depth boxes show it. Units other than
    // "meter" and "feet" show as meters, a scale other than the four choices as 1:240, the
    // depths as their integer parts.
    void showOpenedWell(const WellHeader& header);
    void selectListLine(std::size_t line); // a click on a line of List1: Apply available
    void chooseWell();                     // Option6
    void chooseCore();                     // Option7
    void chooseScale(int s) {
        scale = s;
        applyEnabled = true;
    }
    void chooseUnits(bool m) {
        meters = m;
        applyEnabled = true;
    }
    void chooseCoreNumber(int n) {
        coreNumber = n;
        scale = 48;
    }

    float step() const;
    std::string units() const { return meters ? "meter" : "feet"; }
    // The typed range of a new well, checked as it will be snapped with the chosen step:
    // "Please enter a valid depth range first", or the message naming the well's depth limits.
    Status checkDepthRange() const;
    bool depthRangeValid() const { return checkDepthRange().ok(); }
    // The typed depths; nothing unless the box holds one finite number, read the same way
    // whatever the user's locale ("1000.5").
    std::optional<double> top() const;
    std::optional<double> bottom() const;

    enum class Action { None, Open, Create };
    struct Decision {
        Action action = Action::None;
        WellPaths paths;
        std::string wellName;
    };
    // "Apply" up to the point where the well is opened or created. Messages and the replace
    // question go through the gateway; Action::None means stop (the message was shown).
    Decision apply(UserGateway& gateway);
    // "OK": in creating mode a bad depth range stops here with the message; else as "Apply".
    std::optional<Decision> ok(UserGateway& gateway);

  private:
    void rebuildList();
};

} // namespace zel
