/*
 * Reads a well folder into parts under a shared lock, and publishes those parts to the office
 * store. publishWell prepares the schema, claims the well for the whole run, checks which
 * installation published it last, plans the changed parts, and writes them as batches of a new
 * revision between beginPublish and finishPublish. The Claim guard releases the server's claim on
 * every return after claimWell succeeds, including errors and cancellation. The report is reset at
 * the start and filled as the steps go, so a caller can read conflictWith or tookOverFrom even
 * after a refusal.
 */
#include "office/Publish.h"

#include "office/WellCut.h"
#include "platform/FileSystem.h"
#include "wellstore/WellLock.h"

namespace zel::office {
namespace {

// Releases the claim on the well however the publish ends.
class Claim {
  public:
    Claim(OfficeStore& store, std::string key) : store_(store), key_(std::move(key)) {}
    // Runs on every return after its construction, so the claim is released once, whether the
    // publish succeeds, fails or is cancelled; copying is deleted so no second release can happen.
    ~Claim() { store_.releaseWell(key_); }
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

  private:
    OfficeStore& store_;
    std::string key_;
};

} // namespace

Status readWellForPublish(const std::filesystem::path& wellDir, WellParts& out) {
    if (!currentFileSystem().isDirectory(wellDir))
        return Status::notFound("The well folder " + wellDir.string() + " does not exist.");
    // The lock lives until the function returns, so it covers the whole cut; when another command
    // holds the well, held() is false and the publish is refused.
    WellLock lock = WellLock::shared(wellDir);
    if (!lock.held())
        return Status::invalidArgument("The well " + wellDir.string() +
                                       " is being changed by another command; publish it when that has "
                                       "finished.");
    return cutWellFolder(wellDir, out);
}

Status publishWell(OfficeStore& store, const WellParts& parts, const std::string& installation,
                   const PublishOptions& options, ProgressSink* progress, PublishReport& report) {
    report = PublishReport{};
    report.key = parts.description.key;
    BusyScope busy(progress);
    if (Status s = store.prepareSchema(true, report.schema); !s)
        return s;
    if (Status s = store.claimWell(report.key); !s)
        return s;
    // Made only after claimWell succeeded, so a failed claim is never released.
    Claim claim(store, report.key);

    std::optional<PublishedWell> published;
    if (Status s = store.readPublished(report.key, published); !s)
        return s;
    // A well the server does not know, or one last published from this installation, skips the
    // take-over check.
    if (published && published->listing.installation != installation) {
        if (!options.takeOver) {
            report.conflictWith = published->listing.installation;
            return Status::invalidArgument(
                "The well " + report.key + " on the office server " + store.where() +
                " was published last from another installation (" + published->listing.installation +
                "); it is published from here only when this installation takes it "
                "over.");
        }
        report.tookOverFrom = published->listing.installation;
    }
    report.finishedEarlier = published && !published->listing.complete;

    const PublishPlan plan = planPublish(parts, published, options.limits);
    // An empty plan still publishes when the server's copy is incomplete or the well was just
    // taken over. beginPublish and finishPublish then run with no batches, which completes the
    // well or records its new publisher under a new revision.
    if (plan.empty() && published && published->listing.complete && report.tookOverFrom.empty()) {
        report.nothingChanged = true;
        report.revision = published->listing.revision;
        return Status::success();
    }

    // For example, revision 4 on the server gives 5; a well new to the server gets 1.
    report.revision = (published ? published->listing.revision : 0) + 1;
    std::int64_t wellId = 0;
    if (Status s = store.beginPublish(parts.description, installation, report.revision, wellId); !s)
        return s;
    // The extra unit stands for finishPublish, so progress reaches the total only after it: 3
    // batches give a total of 4.
    const long total = static_cast<long>(plan.batches.size()) + 1;
    for (std::size_t i = 0; i < plan.batches.size(); ++i) {
        if (progress) {
            progress->progress(static_cast<long>(i), total);
            // Checked before each batch. Batches already written stay on the server, and
            // finishPublish is not reached, so the well stays incomplete until the next publish.
            if (progress->keepResponsive())
                return Status::cancelled("Publishing the well " + report.key +
                                         " was stopped; publish it again to finish.");
        }
        if (Status s = store.writeBatch(wellId, report.revision, plan.batches[i]); !s)
            return s;
        ++report.transactions;
    }
    if (Status s = store.finishPublish(wellId, parts.description); !s)
        return s;
    ++report.transactions;
    if (progress)
        progress->progress(total, total);
    // The counts are copied only here, so a failed or cancelled publish reports zero steps, texts
    // and files.
    report.stepsWritten = plan.stepsWritten;
    report.stepsRemoved = plan.stepsRemoved;
    report.textsWritten = plan.textsWritten;
    report.textsRemoved = plan.textsRemoved;
    report.filesWritten = plan.filesWritten;
    report.filesRemoved = plan.filesRemoved;
    return Status::success();
}

} // namespace zel::office
