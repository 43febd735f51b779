/*
 * Connects tests to one shared MemOfficeStore. connect records every attempt, refuses a wrong
 * password, and otherwise hands out a Connection that forwards each OfficeStore call unchanged to
 * the shared store. Stores from separate connects therefore see and change the same wells, claims
 * and schema version.
 */
#include "office/tests/MemOfficeConnector.h"

namespace zel::office::testing {
namespace {

// One connection: every call goes to the shared server.
class Connection final : public OfficeStore {
  public:
    // Only a reference is held, so the connector's server member must outlive every store handed
    // out.
    explicit Connection(MemOfficeStore& s) : s_(s) {}
    std::string where() const override { return s_.where(); }
    Status prepareSchema(bool migrate, SchemaOutcome& out) override { return s_.prepareSchema(migrate, out); }
    Status claimWell(const std::string& key) override { return s_.claimWell(key); }
    void releaseWell(const std::string& key) override { s_.releaseWell(key); }
    Status readPublished(const std::string& key, std::optional<PublishedWell>& out) override {
        return s_.readPublished(key, out);
    }
    Status beginPublish(const WellDescription& well, const std::string& installation, std::int64_t revision,
                        std::int64_t& wellId) override {
        return s_.beginPublish(well, installation, revision, wellId);
    }
    Status writeBatch(std::int64_t wellId, std::int64_t revision, const PublishBatch& batch) override {
        return s_.writeBatch(wellId, revision, batch);
    }
    Status finishPublish(std::int64_t wellId, const WellDescription& well) override {
        return s_.finishPublish(wellId, well);
    }
    Status listWells(std::vector<WellListing>& out) override { return s_.listWells(out); }
    Status readWell(const std::string& key, std::optional<WellListing>& listing, WellParts& parts,
                    ProgressSink* progress) override {
        return s_.readWell(key, listing, parts, progress);
    }

  private:
    MemOfficeStore& s_;
};

} // namespace

Status MemOfficeConnector::connect(const OfficeAddress& address, const std::string& pass,
                                   std::unique_ptr<OfficeStore>& out) {
    // The attempt is recorded before the password check, so refused logins count too. The login
    // test relies on this when it expects three attempts: a wrong password, the right one, and the
    // kept one.
    attempts.push_back({address, pass});
    if (pass != password)
        return Status::ioError("The office server " + address.describe() + " refused the login of " +
                               address.user + " (wrong password).");
    out = std::make_unique<Connection>(server);
    return Status::success();
}

} // namespace zel::office::testing
