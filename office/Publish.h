// Publishing a well to the office database: the parts that changed since the last publish go in
// transactions of bounded size, then the well is marked complete. A publish cut short leaves every
// step old or new; the next one sends what is still missing and completes the well.
#pragma once

#include <filesystem>
#include <string>

#include "office/OfficeStore.h"
#include "office/PublishPlan.h"
#include "platform/Progress.h"

namespace zel::office {

struct PublishOptions {
    // Publish a well that another installation published last, and become its publisher.
    bool takeOver = false;
    PlanLimits limits;
};

struct PublishReport {
    std::string key;
    SchemaOutcome schema;
    bool nothingChanged = false;  // the server held the well exactly so; nothing was written
    bool finishedEarlier = false; // the server held an unfinished publish of the well
    std::int64_t revision = 0;
    std::size_t stepsWritten = 0, stepsRemoved = 0, textsWritten = 0, textsRemoved = 0;
    std::size_t filesWritten = 0, filesRemoved = 0, transactions = 0;
    // Refused: the installation that published the well last.
    std::string conflictWith;
    // Taken over from this installation.
    std::string tookOverFrom;
};

// Cuts the well folder into parts while holding the well's lock for reading, so that no command
// rewrites the well meanwhile. Refused while another command holds the well.
Status readWellForPublish(const std::filesystem::path& wellDir, WellParts& out);

// Publishes the parts as the installation. The well's schema is created or brought forward first.
Status publishWell(OfficeStore& store, const WellParts& parts, const std::string& installation,
                   const PublishOptions& options, ProgressSink* progress, PublishReport& report);

} // namespace zel::office
