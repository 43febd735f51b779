// "Publish to office" of the program: the open well's folder goes to the installation's office
// server. A well published last from another installation is published from here only when the
// user agrees to take it over.
#pragma once

#include <filesystem>
#include <string>

#include "office/OfficeConnector.h"
#include "office/Publish.h"
#include "platform/Progress.h"
#include "platform/Settings.h"
#include "platform/UserGateway.h"

namespace zel::office {

// The question asked after the server's refusal of a well published from another installation.
inline constexpr const char* kTakeOverQuestion = "Take the well over and publish it from this installation?";

// Publishes the well folder. The caller has written the open well's edits to its files first.
// `report.conflictWith` is set when the user declined to take the well over.
Status publishToOffice(const std::filesystem::path& wellDir, InstallationSettings& settings,
                       UserGateway& gateway, OfficeConnector& connector, ProgressSink* progress,
                       PublishReport& report);

// What a publish did, in one sentence for the user.
std::string publishSummary(const PublishReport& report);

} // namespace zel::office
