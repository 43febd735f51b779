/*
 * Runs the whole publish command: connect, get the installation's id, read the well folder and
 * publish. On a refusal over a well published from another installation it asks the user once,
 * then retries with takeOver. publishSummary turns the report into the sentence shown afterwards.
 */
#include "office/PublishToOffice.h"

#include "office/Installation.h"

namespace zel::office {

Status publishToOffice(const std::filesystem::path& wellDir, InstallationSettings& settings,
                       UserGateway& gateway, OfficeConnector& connector, ProgressSink* progress,
                       PublishReport& report) {
    report = PublishReport{};
    // The server first: a missing address or a cancelled password box ends before the well is read.
    std::unique_ptr<OfficeStore> store;
    if (Status s = connectToOffice(settings, gateway, connector, store); !s)
        return s;
    std::string installation;
    if (Status s = installationId(settings, installation); !s)
        return s;
    WellParts parts;
    if (Status s = readWellForPublish(wellDir, parts); !s)
        return s;
    PublishOptions options;
    Status s = publishWell(*store, parts, installation, options, progress, report);
    // Success, and every error other than the refusal over another installation, return here; only
    // that refusal sets conflictWith.
    if (s || report.conflictWith.empty())
        return s;
    // The claim of the refused attempt has ended: asking takes as long as the user likes.
    if (gateway.ask(s.message() + "\n\n" + kTakeOverQuestion, Buttons::YesNo, Icon::Question,
                    "Publish to office") != Answer::Yes)
        return Status::success();
    options.takeOver = true;
    // The retry reuses the parts already read, so the folder is not cut again; publishWell resets
    // the report, clearing conflictWith and setting tookOverFrom.
    return publishWell(*store, parts, installation, options, progress, report);
}

std::string publishSummary(const PublishReport& r) {
    std::string text;
    if (!r.tookOverFrom.empty())
        text += r.key + " was taken over from installation " + r.tookOverFrom + ". ";
    // Reports the revision already on the server, e.g. "W1: nothing changed since revision 4."
    if (r.nothingChanged)
        return text + r.key + ": nothing changed since revision " + std::to_string(r.revision) + ".";
    return text + r.key + ": revision " + std::to_string(r.revision) +
           (r.finishedEarlier ? ", finishing an earlier publish" : "") + ": " +
           std::to_string(r.stepsWritten) + " steps written, " + std::to_string(r.stepsRemoved) +
           " removed; " + std::to_string(r.textsWritten) + " texts written, " +
           std::to_string(r.textsRemoved) + " removed; " + std::to_string(r.filesWritten) +
           " files written, " + std::to_string(r.filesRemoved) + " removed.";
}

} // namespace zel::office
