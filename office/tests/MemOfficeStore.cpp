/*
 * Implements the in-memory office store's publish cycle. claimWell guards a key; beginPublish
 * creates or reopens the well and marks it incomplete; each writeBatch applies its clears and
 * inserts to a copy and swaps the copy in; finishPublish marks the well complete. readPublished
 * and readWell read back what is held, and readWell returns parts only for a complete well. Wells
 * are kept in a map by key, while the publish calls address them by id through byId, a linear
 * search.
 */
#include "office/tests/MemOfficeStore.h"

namespace zel::office::testing {

Status MemOfficeStore::prepareSchema(bool migrate, SchemaOutcome& out) {
    // found and current both start at the held version, and only a migration changes current.
    out.found = out.current = version;
    // A newer server is refused whether or not migrating was asked for.
    if (version > kSchemaVersion)
        return Status::invalidArgument("The office database at " + where() + " has schema version " +
                                       std::to_string(version) + "; this program works with version " +
                                       std::to_string(kSchemaVersion) + ".");
    // Migrating jumps straight to kSchemaVersion. Without it, only an empty server (0) or the
    // current version is accepted. For example, a held version of 1 fails with migrate false and
    // becomes kSchemaVersion with migrate true.
    if (migrate)
        version = out.current = kSchemaVersion;
    else if (version != 0 && version != kSchemaVersion)
        return Status::invalidArgument("The office database at " + where() + " has schema version " +
                                       std::to_string(version) + ".");
    return Status::success();
}

Status MemOfficeStore::claimWell(const std::string& key) {
    // A key is refused if a test marked it claimed elsewhere or if any connection already claimed
    // it, since all connections share this store's claims_.
    if (claimedElsewhere.count(key) || claims_.count(key))
        return Status::invalidArgument("The well " + key + " is being published by another connection.");
    claims_.insert(key);
    return Status::success();
}

MemOfficeStore::StoredWell* MemOfficeStore::byId(std::int64_t id) {
    for (auto& [key, w] : wells)
        if (w.id == id)
            return &w;
    return nullptr;
}

Status MemOfficeStore::readPublished(const std::string& key, std::optional<PublishedWell>& out) {
    out.reset();
    auto it = wells.find(key);
    if (it == wells.end())
        return Status::success();
    PublishedWell p;
    p.id = it->second.id;
    p.listing = it->second.listing;
    for (const auto& [depth, step] : it->second.steps)
        p.steps[depth] = {step.first.hash, textLinks(step.first.record)};
    for (const auto& [k, t] : it->second.texts)
        p.texts[k] = t.first.hash;
    for (const auto& [path, f] : it->second.files)
        p.files[path] = f.first.hash;
    out = std::move(p);
    return Status::success();
}

Status MemOfficeStore::beginPublish(const WellDescription& well, const std::string& installation,
                                    std::int64_t revision, std::int64_t& wellId) {
    // operator[] inserts an empty StoredWell for a new key. An id of 0 marks it as new, and ids
    // are then drawn from nextId_, starting at 1.
    StoredWell& w = wells[well.key];
    if (w.id == 0) {
        w.id = nextId_++;
        w.listing.key = well.key;
        w.listing.folder = well.folder;
        w.description = well;
    }
    // Reopening an existing well keeps its id and parts, but marks it incomplete until
    // finishPublish.
    w.listing.complete = false;
    w.listing.revision = revision;
    w.listing.installation = installation;
    wellId = w.id;
    return Status::success();
}

Status MemOfficeStore::writeBatch(std::int64_t wellId, std::int64_t revision, const PublishBatch& b) {
    // A scheduled failure writes nothing and leaves batchesWritten unchanged, and clearing
    // failBatch lets the retry pass. With failBatch 2, for example, the first batch succeeds, the
    // second fails, and the same batch sent again succeeds.
    if (failBatch > 0 && batchesWritten + 1 == failBatch) {
        failBatch = 0;
        return Status::ioError("The connection to the office server " + where() + " was lost.");
    }
    StoredWell* found = byId(wellId);
    if (!found)
        return Status::notFound("no well with id " + std::to_string(wellId));
    StoredWell w = *found; // the transaction works on a copy and commits by replacing the well
    // Clears run before inserts, so a batch may replace a key by clearing it and writing it again.
    // An insert of a key that is still held returns early and drops the copy, leaving the stored
    // well untouched.
    for (std::int64_t d : b.clearSteps)
        w.steps.erase(d);
    for (const TextKey& k : b.clearTexts)
        w.texts.erase(k);
    for (const std::string& p : b.clearFiles)
        w.files.erase(p);
    for (const StepPart* s : b.steps)
        if (!w.steps.emplace(s->depth, std::make_pair(*s, revision)).second)
            return Status::ioError("Duplicate entry for the step at " + depthText(s->depth));
    for (const TextPart* t : b.texts)
        if (!w.texts.emplace(t->key(), std::make_pair(*t, revision)).second)
            return Status::ioError("Duplicate entry for text record " + std::to_string(t->number));
    for (const FilePart* f : b.files)
        if (!w.files.emplace(f->path, std::make_pair(*f, revision)).second)
            return Status::ioError("Duplicate entry for the file " + f->path);
    *found = std::move(w);
    ++batchesWritten;
    return Status::success();
}

Status MemOfficeStore::finishPublish(std::int64_t wellId, const WellDescription& well) {
    StoredWell* w = byId(wellId);
    if (!w)
        return Status::notFound("no well with id " + std::to_string(wellId));
    w->description = well;
    w->listing.folder = well.folder;
    w->listing.steps = well.steps;
    w->listing.complete = true;
    // publishedAt is a constant here, not the current time.
    w->listing.publishedAt = "2026-01-01 00:00:00";
    return Status::success();
}

Status MemOfficeStore::listWells(std::vector<WellListing>& out) {
    out.clear();
    for (const auto& [key, w] : wells)
        out.push_back(w.listing);
    return Status::success();
}

Status MemOfficeStore::readWell(const std::string& key, std::optional<WellListing>& listing, WellParts& parts,
                                ProgressSink*) {
    listing.reset();
    parts = WellParts{};
    auto it = wells.find(key);
    if (it == wells.end())
        return Status::success();
    listing = it->second.listing;
    // An incomplete well yields its listing but no parts.
    if (!listing->complete)
        return Status::success();
    parts.description.key = key;
    parts.description.folder = it->second.listing.folder;
    for (const auto& [path, f] : it->second.files)
        parts.files.push_back(f.first);
    for (const auto& [depth, s] : it->second.steps)
        parts.steps.push_back(s.first);
    for (const auto& [k, t] : it->second.texts)
        parts.texts.push_back(t.first);
    return Status::success();
}

} // namespace zel::office::testing
