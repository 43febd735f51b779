// What publishing and pulling need from the office database, as one interface: the MariaDB server
// (office/mariadb/MariaDbStore.h) in the program, an in-memory fake in the tests. Every call that
// writes is one transaction: after a failure, or a link dropped in the middle, the database holds
// all of it or none of it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "office/WellParts.h"
#include "platform/Progress.h"
#include "platform/Status.h"

namespace zel::office {

// The schema version this program reads and writes.
inline constexpr int kSchemaVersion = 2;

struct SchemaOutcome {
    int found = 0;   // the version the database had; 0 when it had no tables of ours
    int current = 0; // the version it has now
};

// A well as the server lists it.
struct WellListing {
    std::string key, folder;
    std::string wellName, company, field, units;
    double top = 0, bottom = 0;
    std::int64_t steps = 0;
    std::int64_t revision = 0;
    bool complete = false;    // false while a publish is under way or after one was cut short
    std::string installation; // the installation that published it last
    std::string publishedAt;  // "YYYY-MM-DD HH:MM:SS", UTC
};

// What the server holds of a well, as far as deciding what to send needs.
struct PublishedWell {
    std::int64_t id = 0;
    WellListing listing;
    struct Step {
        Hash hash{};
        std::vector<TextKey> links; // the texts its record links to
    };
    std::unordered_map<std::int64_t, Step> steps; // by depth key
    std::map<TextKey, Hash> texts;
    std::map<std::string, Hash> files; // by path
};

// One transaction's worth of a publish: the keys the server holds that the batch replaces or
// removes are cleared first, then the batch's parts are written.
struct PublishBatch {
    std::vector<std::int64_t> clearSteps; // depth keys
    std::vector<const StepPart*> steps;
    std::vector<TextKey> clearTexts;
    std::vector<const TextPart*> texts;
    std::vector<std::string> clearFiles; // paths
    std::vector<const FilePart*> files;
    bool empty() const {
        return steps.empty() && clearSteps.empty() && texts.empty() && clearTexts.empty() && files.empty() &&
               clearFiles.empty();
    }
};

class OfficeStore {
  public:
    virtual ~OfficeStore() = default;

    // The server and database, as messages name them: "rig7@office.example:3306/zel".
    virtual std::string where() const = 0;

    // Checks the database's schema version. With `migrate`, a database without our tables gets
    // them and an older version is brought forward step by step; without it, only this program's
    // version is accepted. A newer version is always refused, naming the version it has.
    virtual Status prepareSchema(bool migrate, SchemaOutcome& out) = 0;

    // Claims the well for one publish at a time; refused while another connection publishes it.
    // The claim ends with releaseWell or with the connection.
    virtual Status claimWell(const std::string& key) = 0;
    virtual void releaseWell(const std::string& key) = 0;

    // What the server holds of the well; nothing when it does not know the well.
    virtual Status readPublished(const std::string& key, std::optional<PublishedWell>& out) = 0;

    // Marks the well as being published by the installation, as revision `revision`, creating its
    // row when it is new; a pull refuses the well from now until finishPublish.
    virtual Status beginPublish(const WellDescription& well, const std::string& installation,
                                std::int64_t revision, std::int64_t& wellId) = 0;
    virtual Status writeBatch(std::int64_t wellId, std::int64_t revision, const PublishBatch& batch) = 0;
    // Writes the well's description (header fields, curves and their scales) and marks it complete.
    virtual Status finishPublish(std::int64_t wellId, const WellDescription& well) = 0;

    virtual Status listWells(std::vector<WellListing>& out) = 0;

    // The well's listing and, when it is complete, all its parts with the digests the server
    // keeps, read as of one moment. Nothing when the server does not know the well.
    virtual Status readWell(const std::string& key, std::optional<WellListing>& listing, WellParts& parts,
                            ProgressSink* progress) = 0;
};

} // namespace zel::office
