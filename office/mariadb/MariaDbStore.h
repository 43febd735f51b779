// The office database on a MariaDB server: the OfficeStore of the program.
#pragma once

#include <functional>
#include <memory>

#include "office/OfficeStore.h"
#include "office/mariadb/Connection.h"

namespace zel::office::mariadb {

class MariaDbStore final : public OfficeStore {
  public:
    explicit MariaDbStore(std::unique_ptr<Connection> connection) : db_(std::move(connection)) {}

    // Connects to the server of the options.
    static Status connect(const ConnectOptions& options, std::unique_ptr<MariaDbStore>& out);

    Connection& connection() { return *db_; }

    std::string where() const override { return db_->where(); }
    Status prepareSchema(bool migrate, SchemaOutcome& out) override;
    Status claimWell(const std::string& key) override;
    void releaseWell(const std::string& key) override;
    Status readPublished(const std::string& key, std::optional<PublishedWell>& out) override;
    Status beginPublish(const WellDescription& well, const std::string& installation, std::int64_t revision,
                        std::int64_t& wellId) override;
    Status writeBatch(std::int64_t wellId, std::int64_t revision, const PublishBatch& batch) override;
    Status finishPublish(std::int64_t wellId, const WellDescription& well) override;
    Status listWells(std::vector<WellListing>& out) override;
    Status readWell(const std::string& key, std::optional<WellListing>& listing, WellParts& parts,
                    ProgressSink* progress) override;

    // Brings the schema to `version` only (tests of older databases).
    Status migrateTo(int version, SchemaOutcome& out);

  private:
    Status schemaVersion(int& out);
    Status readListing(const std::string& key, std::int64_t& id, std::optional<WellListing>& out);
    Status beginPublishOnce(const WellDescription& well, const std::string& installation,
                            std::int64_t revision, std::int64_t& wellId);
    // Runs a write transaction, again when it lost a lock conflict with another client.
    Status retried(const std::function<Status()>& transaction);
    Status writeBatchTransaction(std::int64_t wellId, std::int64_t revision, const PublishBatch& batch);
    // Ends the current transaction after work that failed; the failure is what is reported.
    Status abandon(Status failure);

    std::unique_ptr<Connection> db_;
    int version_ = -1; // as last read; -1 before prepareSchema
};

// Creates the database named by the options when missing and brings its schema to this program's
// version (zelcli server-init).
Status initializeServer(const ConnectOptions& options, SchemaOutcome& out);

} // namespace zel::office::mariadb
