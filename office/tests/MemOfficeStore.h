// An office database held in memory, for the tests of publishing and pulling. It keeps what a
// server keeps and behaves as one does where the domain relies on it: a batch is applied whole or
// not at all, writing a key that is held and not cleared first is refused like a duplicate
// primary key, and a publish claim is refused while another holds it. Faults can be scheduled:
// the n-th batch fails as a dropped link would.
#pragma once

#include <map>
#include <set>

#include "office/OfficeStore.h"

namespace zel::office::testing {

class MemOfficeStore final : public OfficeStore {
  public:
    struct StoredWell {
        std::int64_t id = 0;
        WellListing listing;
        WellDescription description;
        std::map<std::int64_t, std::pair<StepPart, std::int64_t>> steps; // part and its revision
        std::map<TextKey, std::pair<TextPart, std::int64_t>> texts;
        std::map<std::string, std::pair<FilePart, std::int64_t>> files;
    };

    int version = 0; // the schema version the "server" has
    std::set<std::string> claimedElsewhere;
    int failBatch = 0; // the n-th writeBatch (1-based) fails; 0 never
    int batchesWritten = 0;
    std::map<std::string, StoredWell> wells;

    std::string where() const override { return "test@memory/office"; }
    Status prepareSchema(bool migrate, SchemaOutcome& out) override;
    Status claimWell(const std::string& key) override;
    void releaseWell(const std::string& key) override { claims_.erase(key); }
    Status readPublished(const std::string& key, std::optional<PublishedWell>& out) override;
    Status beginPublish(const WellDescription& well, const std::string& installation, std::int64_t revision,
                        std::int64_t& wellId) override;
    Status writeBatch(std::int64_t wellId, std::int64_t revision, const PublishBatch& batch) override;
    Status finishPublish(std::int64_t wellId, const WellDescription& well) override;
    Status listWells(std::vector<WellListing>& out) override;
    Status readWell(const std::string& key, std::optional<WellListing>& listing, WellParts& parts,
                    ProgressSink* progress) override;

    bool claimed(const std::string& key) const { return claims_.count(key) > 0; }
    StoredWell* byId(std::int64_t id);

  private:
    std::set<std::string> claims_;
    std::int64_t nextId_ = 1;
};

} // namespace zel::office::testing
