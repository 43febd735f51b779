/*
 * Keeps office copies of wells in MariaDB tables and reads them back over one Connection; each
 * method ends its transaction with a commit or, through abandon, a rollback. A publish takes
 * claimWell's named lock. beginPublish then marks the Wells row 'publishing' and yields its
 * WellId, writeBatch calls replace steps, samples, texts and file chunks, and finishPublish
 * rewrites the header, marks it 'complete' and replaces the curves; releaseWell frees the lock.
 * readPublished gives hashes to compare against, and readWell gives the full content of a complete
 * well. Writes go through retried, which repeats transactions lost to lock conflicts.
 */
#include "office/mariadb/MariaDbStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "export/SqlCodeTables.h"
#include "office/mariadb/Schema.h"
#include "wellstore/Ansi.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextHelpers.h"

namespace zel::office::mariadb {
namespace {

using T = ParamArrays::Type;

// Files go to the server in chunks, and chunks in executions, that stay well below the server's
// smallest usual packet limit.
constexpr std::size_t kChunkBytes = 1u << 20;
// With 1 MiB chunks, four fit in one execution and the fifth starts the next one.
constexpr std::size_t kBytesPerExecution = 4u << 20;

// Turns a fixed-size header or record text into UTF-8 after CleanText, which is the form every
// text column receives.
template <std::size_t N> std::string field(const FixedText<N>& t) {
    return ansi::toUtf8(CleanText(t.rawView()));
}

std::string_view view(const Bytes& b) {
    return std::string_view(reinterpret_cast<const char*>(b.data()), b.size());
}
std::string_view view(const Hash& h) {
    return std::string_view(reinterpret_cast<const char*>(h.data()), h.size());
}

// Copies at most a hash's length from a column. A shorter value leaves the remaining bytes zero,
// and a longer one is cut.
Hash hashOf(std::string_view b) {
    Hash h{};
    std::copy_n(b.begin(), std::min(b.size(), h.size()), h.begin());
    return h;
}

Bytes bytesOf(std::string_view b) {
    return Bytes(b.begin(), b.end());
}

// A number that FLOAT columns take: nothing for values that are not finite.
void addFloatOrNull(ParamArrays& a, float v) {
    if (std::isfinite(v))
        a.addFloat(v);
    else
        a.addNull();
}

// The header fields every well row shows, in the order of kWellColumns.
constexpr const char* kWellColumns =
    "Folder, Company, WellName, Field, ProvState, Country, Region, Uwi, Location, "
    "License, WellType, Formation, SpudDate, TdDate, Units, DisplayScale, Step, "
    "TopDepth, BottomDepth, StepCount";
// Must equal the number of names in kWellColumns. beginPublishOnce writes this many placeholders,
// and addWellValues fills them with 15 texts plus five numbers.
constexpr int kWellColumnCount = 20;

// Gives the 15 text fields in column order, Folder first. Uwi joins the cleaned UWI with the first
// NTS location text before conversion.
std::vector<std::string> headerTexts(const WellDescription& w) {
    const WellHeader& h = w.header;
    return {w.folder,
            field(h.Company),
            field(h.WellName),
            field(h.Field),
            field(h.ProvState),
            field(h.Country),
            field(h.Region),
            ansi::toUtf8(CleanText(h.Uwi.rawView()) + CleanText(h.NtsLocation[0].rawView())),
            ansi::toUtf8(ComposeLocation(h)),
            field(h.License),
            field(h.WellType),
            field(h.Formation),
            field(h.SpudDate),
            field(h.TdDate),
            field(h.Units)};
}

void addWellValues(std::vector<Value>& v, const WellDescription& w, const std::vector<std::string>& texts) {
    // Folder is sent as a blob and the other texts as text. The five numbers follow, with a
    // non-finite top or bottom depth sent as 0.
    v.push_back(Value::blob(texts[0]));
    for (std::size_t i = 1; i < texts.size(); ++i)
        v.push_back(Value::text(texts[i]));
    v.push_back(Value::integer(w.header.DisplayScale));
    v.push_back(Value::real(w.step));
    v.push_back(Value::real(std::isfinite(w.header.TopDepth) ? w.header.TopDepth : 0));
    v.push_back(Value::real(std::isfinite(w.header.BottomDepth) ? w.header.BottomDepth : 0));
    v.push_back(Value::integer(w.steps));
}

constexpr const char* kListingColumns =
    "WellId, WellKey, Folder, WellName, Company, Field, Units, TopDepth, BottomDepth, StepCount, Revision, "
    "State, Installation, DATE_FORMAT(PublishedAt, '%Y-%m-%d %H:%i:%s')";
const std::vector<ColumnType> kListingTypes = {
    ColumnType::Int,   ColumnType::Bytes, ColumnType::Bytes,  ColumnType::Bytes,  ColumnType::Bytes,
    ColumnType::Bytes, ColumnType::Bytes, ColumnType::Double, ColumnType::Double, ColumnType::Int,
    ColumnType::Int,   ColumnType::Bytes, ColumnType::Bytes,  ColumnType::Bytes};

// Column 0, the WellId, is left to the caller. complete holds only when State reads exactly
// "complete", so a well left 'publishing' lists as incomplete.
WellListing listingOf(const Row& r) {
    WellListing l;
    l.key = r.text(1);
    l.folder = r.text(2);
    l.wellName = r.text(3);
    l.company = r.text(4);
    l.field = r.text(5);
    l.units = r.text(6);
    l.top = r.real(7);
    l.bottom = r.real(8);
    l.steps = r.integer(9);
    l.revision = r.integer(10);
    l.complete = r.text(11) == "complete";
    l.installation = r.text(12);
    l.publishedAt = r.text(13);
    return l;
}

// The lock name has a fixed length whatever the key: the 12-character prefix plus the first 24 hex
// digits of the key's hash, 36 characters in all.
std::string publishLockName(const std::string& key) {
    Hasher h;
    return "zel_publish_" + hexOf(h.text(key).finish()).substr(0, 24);
}

// The step's columns from its record, as the office queries read them.
void addStepRow(ParamArrays& a, std::int64_t wellId, const StepPart& s, std::int64_t revision) {
    // The stored record is zero-padded or cut to DepthRecord::kSize before decoding, so a short
    // record still decodes. The raw record itself is still sent unchanged as the Record blob.
    std::uint8_t full[DepthRecord::kSize] = {};
    std::copy_n(s.record.begin(), std::min(s.record.size(), DepthRecord::kSize), full);
    const DepthRecord r = DepthRecord::decode(full);
    // Values are added in the exact column order of kInsertStep and with the types of kStepTypes,
    // 31 in all; changing any one of the three means changing all of them.
    a.row().add(wellId).addText(depthText(s.depth));
    a.add(r.LithUpper).add(r.LithLower);
    for (std::uint8_t v : r.SymbolsUpper)
        a.add(v);
    for (std::uint8_t v : r.SymbolsLower)
        a.add(v);
    a.add(r.LithoTextRecNo);
    for (std::int16_t v : r.EngTextRecNo)
        a.add(v);
    a.add(r.OilStain + 1);
    a.add(r.PercentPorosity).add(sqlcodes::percentPorosity(r.PercentPorosity));
    a.add(r.PorosityType);
    a.add(r.GrainSize).add(sqlcodes::grainSizeCode(r.GrainSize));
    a.addText(sqlcodes::letterOf("WMP", r.Sorting)).addText(sqlcodes::letterOf("AaRr", r.Roundness));
    a.add(r.SneiderIndex).addText(trimBlanks(sqlcodes::rockIndexClass(r.SneiderIndex)));
    a.addText(field(r.DepthText)).addText(field(r.TopMark)).addText(field(r.BottomMark));
    a.addBlob(s.record).addBlob(view(s.hash)).add(revision);
}

constexpr const char* kInsertStep =
    "INSERT INTO Steps (WellId, Depth, LithUpper_ID, LithLower_ID, Acc1Upper_ID, Acc2Upper_ID, Acc3Upper_ID, "
    "Acc1Lower_ID, Acc2Lower_ID, Acc3Lower_ID, Ltext_ID, EngText0_ID, EngText1_ID, EngText2_ID, EngText3_ID, "
    "OS_ID, PercentPorosity, Percent_Por, PorosityType_ID, GrainSize, GrainSize_ID, Sorting, Roundness, "
    "SneiderIndex, Sneider, FormationTop, TopMark, BottomMark, Record, Hash, Revision) VALUES (?, ?, ?, ?, "
    "?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
// One type per placeholder of kInsertStep, in the same order.
const std::vector<T> kStepTypes = {T::Int,  T::Text, T::Int,  T::Int,  T::Int,  T::Int,  T::Int,  T::Int,
                                   T::Int,  T::Int,  T::Int,  T::Int,  T::Int,  T::Int,  T::Int,  T::Int,
                                   T::Int,  T::Int,  T::Int,  T::Int,  T::Int,  T::Text, T::Text, T::Int,
                                   T::Text, T::Text, T::Text, T::Text, T::Blob, T::Blob, T::Int};

constexpr const char* kInsertSamples = "INSERT INTO CurveSamples (WellId, Depth, Curve, S0, S1, S2, S3, S4, "
                                       "S5, S6, S7, S8, S9, MaxSample, Samples) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const std::vector<T> kSampleTypes = {T::Int,   T::Text,  T::Text,  T::Float, T::Float,
                                     T::Float, T::Float, T::Float, T::Float, T::Float,
                                     T::Float, T::Float, T::Float, T::Float, T::Blob};

// Each sample is a 4-byte float at offset 4·j of the raw bytes. A sample past the end, a missing
// marker or a non-finite value becomes NULL, and MaxSample is the largest present sample, or NULL
// when there is none. Example: 8 bytes holding 1.5 and 3.0 give S0=1.5, S1=3.0, the later S
// columns NULL and MaxSample 3.0.
void addSampleRow(ParamArrays& a, std::int64_t wellId, std::int64_t depth, const CurveStep& c) {
    a.row().add(wellId).addText(depthText(depth)).addText(c.curve);
    float best = 0;
    bool any = false;
    for (int j = 0; j < kSamplesPerStep; ++j) {
        const std::size_t at = static_cast<std::size_t>(j) * 4;
        if (at + 4 > c.samples.size()) {
            a.addNull();
            continue;
        }
        const float v = getF32(c.samples.data() + at);
        if (isMissing(v) || !std::isfinite(v)) {
            a.addNull();
            continue;
        }
        a.addFloat(v);
        best = any ? std::max(best, v) : v;
        any = true;
    }
    if (any)
        a.addFloat(best);
    else
        a.addNull();
    a.addBlob(c.samples);
}

constexpr const char* kInsertLitho =
    "INSERT INTO LithoText (WellId, Ltext_ID, InUse, FontSize, Height, Width, IntervalTop, IntervalBottom, "
    "LabelTop, Ltext_Desc, Record, Hash, Revision) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const std::vector<T> kLithoTypes = {T::Int,   T::Int, T::Int,  T::Int,  T::Int,  T::Int, T::Float,
                                    T::Float, T::Int, T::Text, T::Blob, T::Blob, T::Int};
constexpr const char* kInsertEng = "INSERT INTO EngText (WellId, ENGText_ID, InUse, FontSize, Height, Width, "
                                   "LabelTop, ENGText_Desc, Record, "
                                   "Hash, Revision) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
const std::vector<T> kEngTypes = {T::Int,   T::Int,  T::Int,  T::Int,  T::Int, T::Int,
                                  T::Float, T::Text, T::Blob, T::Blob, T::Int};

// Routes a text to the LithoText or EngText array according to its file. Each record is padded to
// its type's size before decoding, as for steps, and non-finite floats are sent as NULL.
void addTextRow(ParamArrays& litho, ParamArrays& eng, std::int64_t wellId, const TextPart& t,
                std::int64_t revision) {
    if (t.file == TextFile::Litho) {
        std::uint8_t full[LithoTextRecord::kSize] = {};
        std::copy_n(t.record.begin(), std::min(t.record.size(), LithoTextRecord::kSize), full);
        const LithoTextRecord r = LithoTextRecord::decode(full);
        litho.row().add(wellId).add(t.number).add(r.InUse).add(r.FontSize).add(r.Height).add(r.Width);
        addFloatOrNull(litho, r.IntervalTop);
        addFloatOrNull(litho, r.IntervalBottom);
        litho.add(r.LabelTop).addText(field(r.Text)).addBlob(t.record).addBlob(view(t.hash)).add(revision);
    } else {
        std::uint8_t full[EngTextRecord::kSize] = {};
        std::copy_n(t.record.begin(), std::min(t.record.size(), EngTextRecord::kSize), full);
        const EngTextRecord r = EngTextRecord::decode(full);
        eng.row().add(wellId).add(t.number).add(r.InUse).add(r.FontSize).add(r.Height).add(r.Width);
        addFloatOrNull(eng, r.LabelTop);
        eng.addText(field(r.Text)).addBlob(t.record).addBlob(view(t.hash)).add(revision);
    }
}

} // namespace

Status MariaDbStore::connect(const ConnectOptions& options, std::unique_ptr<MariaDbStore>& out) {
    std::unique_ptr<Connection> c;
    if (Status s = Connection::open(options, c); !s)
        return s;
    out = std::make_unique<MariaDbStore>(std::move(c));
    return Status::success();
}

// Rolls back and returns the original failure. The rollback's own status is dropped because the
// link may already be gone. rollback leaves the recorded error number alone, so retried still sees
// the conflict behind the failure.
Status MariaDbStore::abandon(Status failure) {
    db_->rollback(); // the failure is what counts; a lost link fails this too
    return failure;
}

// A database with no schema_version table reports version 0 instead of an error, so a freshly
// created database reads as empty.
Status MariaDbStore::schemaVersion(int& out) {
    out = 0;
    bool present = false;
    Status s = db_->query(
        "SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?",
        {Value::text("schema_version")}, {ColumnType::Int}, [&](const Row& r) {
            present = r.integer(0) > 0;
            return Status::success();
        });
    if (!s)
        return s;
    if (!present)
        return Status::success();
    // An empty table yields 0 through COALESCE.
    return db_->query("SELECT COALESCE(MAX(version), 0) FROM schema_version", {}, {ColumnType::Int},
                      [&](const Row& r) {
                          out = static_cast<int>(r.integer(0));
                          return Status::success();
                      });
}

Status MariaDbStore::prepareSchema(bool migrate, SchemaOutcome& out) {
    // Without migrate, the version is only read and checked. 0 and kSchemaVersion pass, a newer
    // version asks for a newer program, and an older one names the way to bring it forward.
    // version_ takes the found value in every case.
    return migrate ? migrateTo(kSchemaVersion, out) : [&] {
        out = SchemaOutcome{};
        if (Status s = schemaVersion(out.found); !s)
            return abandon(s);
        // Ends the read transaction so that later reads start from a fresh view; the commit's
        // status is not checked.
        db_->commit();
        out.current = out.found;
        version_ = out.found;
        if (out.found == 0 || out.found == kSchemaVersion)
            return Status::success();
        if (out.found > kSchemaVersion)
            return Status::invalidArgument("The office database at " + where() + " has schema version " +
                                           std::to_string(out.found) + "; this program works with version " +
                                           std::to_string(kSchemaVersion) + ". Use a newer program.");
        return Status::invalidArgument(
            "The office database at " + where() + " has schema version " + std::to_string(out.found) +
            "; this program works with version " + std::to_string(kSchemaVersion) +
            ". Publishing from this program, or zelcli server-init, brings it forward.");
    }();
}

Status MariaDbStore::migrateTo(int target, SchemaOutcome& out) {
    out = SchemaOutcome{};
    // One client migrates at a time; the others wait for it and then find the work done.
    bool locked = false;
    // GET_LOCK waits up to 60 seconds and returns 1 when it got the lock, 0 on timeout and NULL on
    // error; only 1 counts as locked.
    Status s = db_->query("SELECT GET_LOCK(?, 60)", {Value::text("zel_office_schema")}, {ColumnType::Int},
                          [&](const Row& r) {
                              locked = !r.isNull(0) && r.integer(0) == 1;
                              return Status::success();
                          });
    if (!s)
        return abandon(s);
    if (!locked)
        return abandon(Status::ioError("The office database at " + where() +
                                       " is being set up by another client; try again in a minute."));
    // The named lock belongs to the session, not the transaction, so it is released explicitly on
    // every way out. The commit that follows ends the transaction the release opened.
    auto release = [&](Status result) {
        db_->execute("DO RELEASE_LOCK(?)", {Value::text("zel_office_schema")});
        db_->commit();
        return result;
    };
    // The version is read only once the lock is held, so a client that waited sees the version the
    // other client reached and skips those migrations.
    if (Status st = schemaVersion(out.found); !st)
        return release(abandon(st));
    out.current = out.found;
    if (out.found > kSchemaVersion)
        return release(Status::invalidArgument("The office database at " + where() + " has schema version " +
                                               std::to_string(out.found) +
                                               "; this program works with version " +
                                               std::to_string(kSchemaVersion) + ". Use a newer program."));
    // Migrations above the current version and up to target run in list order. Each one runs its
    // statements, its lookup rows and a new version row, committed on its own. Example: found 2
    // and target 4 run versions 3 and 4; if 4 fails, out.current stays 3.
    for (const Migration& m : migrations()) {
        if (m.version <= out.current || m.version > target)
            continue;
        for (const std::string& statement : m.statements)
            if (Status st = db_->execute(statement); !st)
                return release(abandon(st));
        for (const LookupTable& t : m.lookups) {
            // Each lookup table is filled with (id, text) pairs in one execution.
            ParamArrays rows({T::Int, T::Text});
            for (const LookupRow& r : t.rows)
                rows.row().add(r.id).addText(r.text);
            if (Status st = db_->executeMany(t.insert, rows); !st)
                return release(abandon(st));
        }
        if (Status st = db_->execute(kClearVersion); !st)
            return release(abandon(st));
        if (Status st = db_->execute(kSetVersion, {Value::integer(m.version)}); !st)
            return release(abandon(st));
        if (Status st = db_->commit(); !st)
            return release(st);
        out.current = m.version;
    }
    // version_ records what the database reached; release then frees the lock and returns success.
    version_ = out.current;
    return release(Status::success());
}

Status MariaDbStore::claimWell(const std::string& key) {
    std::optional<std::int64_t> got;
    // A timeout of 0 makes GET_LOCK return at once: 1 when the lock was free, 0 when another
    // session holds it, NULL on error.
    Status s = db_->query("SELECT GET_LOCK(?, 0)", {Value::text(publishLockName(key))}, {ColumnType::Int},
                          [&](const Row& r) {
                              if (!r.isNull(0))
                                  got = r.integer(0);
                              return Status::success();
                          });
    // The commit only ends the transaction the query opened. A lock obtained here stays with the
    // session until releaseWell.
    db_->commit();
    if (!s)
        return s;
    // A NULL or a 0 both leave got unequal to 1, so either result refuses the publish.
    if (got != 1)
        return Status::invalidArgument(
            "The well " + key + " is being published to the office server " + where() +
            " by another connection right now; publish it again when that has finished.");
    return Status::success();
}

void MariaDbStore::releaseWell(const std::string& key) {
    // Failures of the release or of the commit are not reported.
    db_->execute("DO RELEASE_LOCK(?)", {Value::text(publishLockName(key))});
    db_->commit();
}

// When no row matches, out stays empty and id keeps its previous value.
Status MariaDbStore::readListing(const std::string& key, std::int64_t& id, std::optional<WellListing>& out) {
    out.reset();
    return db_->query(std::string("SELECT ") + kListingColumns + " FROM Wells WHERE WellKey = ?",
                      {Value::text(key)}, kListingTypes, [&](const Row& r) {
                          id = r.integer(0);
                          out = listingOf(r);
                          return Status::success();
                      });
}

Status MariaDbStore::readPublished(const std::string& key, std::optional<PublishedWell>& out) {
    out.reset();
    if (Status s = db_->commit(); !s) // a fresh view of the database
        return s;
    std::optional<WellListing> listing;
    std::int64_t id = 0;
    if (Status s = readListing(key, id, listing); !s)
        return abandon(s);
    if (!listing)
        return db_->commit();
    PublishedWell w;
    w.id = id;
    w.listing = *listing;
    const std::vector<Value> well = {Value::integer(id)};
    // Steps are keyed by Depth times 100 as an integer, e.g. a depth of 1234.56 becomes 123456.
    // Each step keeps the text records it links to: a positive Ltext_ID and any positive EngText
    // IDs, while zero or negative ids mean no link.
    Status s = db_->query("SELECT CAST(Depth * 100 AS SIGNED), Hash, Ltext_ID, EngText0_ID, EngText1_ID, "
                          "EngText2_ID, EngText3_ID "
                          "FROM Steps WHERE WellId = ?",
                          well,
                          {ColumnType::Int, ColumnType::Bytes, ColumnType::Int, ColumnType::Int,
                           ColumnType::Int, ColumnType::Int, ColumnType::Int},
                          [&](const Row& r) {
                              PublishedWell::Step step;
                              step.hash = hashOf(r.bytes(1));
                              if (r.integer(2) > 0)
                                  step.links.emplace_back(TextFile::Litho, r.integer(2));
                              for (std::size_t i = 3; i <= 6; ++i)
                                  if (r.integer(i) > 0)
                                      step.links.emplace_back(TextFile::Eng, r.integer(i));
                              w.steps.emplace(r.integer(0), std::move(step));
                              return Status::success();
                          });
    if (!s)
        return abandon(s);
    // The same query shape runs for both text tables. The pair's kind is copied to k because a
    // structured binding cannot be captured by a lambda before C++20.
    for (const auto& [kind, sql] :
         {std::pair{TextFile::Litho, "SELECT Ltext_ID, Hash FROM LithoText WHERE WellId = ?"},
          std::pair{TextFile::Eng, "SELECT ENGText_ID, Hash FROM EngText WHERE WellId = ?"}}) {
        const TextFile k = kind;
        s = db_->query(sql, well, {ColumnType::Int, ColumnType::Bytes}, [&](const Row& r) {
            w.texts[{k, r.integer(0)}] = hashOf(r.bytes(1));
            return Status::success();
        });
        if (!s)
            return abandon(s);
    }
    s = db_->query("SELECT Path, Hash FROM WellFiles WHERE WellId = ?", well,
                   {ColumnType::Bytes, ColumnType::Bytes}, [&](const Row& r) {
                       w.files[r.text(0)] = hashOf(r.bytes(1));
                       return Status::success();
                   });
    if (!s)
        return abandon(s);
    out = std::move(w);
    // The closing commit ends the read transaction. The listing is returned whatever its State.
    return db_->commit();
}

Status MariaDbStore::retried(const std::function<Status()>& transaction) {
    // Two rigs publishing at once can lose a lock conflict on the shared tables; the server has
    // rolled the loser back, and running the same transaction again is the standard answer.
    constexpr int kAttempts = 6;
    // Each attempt clears the recorded error first, so only a conflict raised by this attempt
    // leads to another try. The pauses grow as 25 ms times the attempt squared: 25, 100, 225, 400
    // and 625 ms after attempts one to five, and a sixth failure is returned. The transaction must
    // roll back on failure itself, as the callers do through abandon.
    for (int attempt = 1;; ++attempt) {
        db_->forgetLastError();
        Status s = transaction();
        if (s || !db_->lostLockConflict() || attempt == kAttempts)
            return s;
        std::this_thread::sleep_for(std::chrono::milliseconds(25 * attempt * attempt));
    }
}

Status MariaDbStore::beginPublish(const WellDescription& well, const std::string& installation,
                                  std::int64_t revision, std::int64_t& wellId) {
    return retried([&] { return beginPublishOnce(well, installation, revision, wellId); });
}

Status MariaDbStore::beginPublishOnce(const WellDescription& well, const std::string& installation,
                                      std::int64_t revision, std::int64_t& wellId) {
    // Builds the key, the 20 header values, the revision and the installation: 23 values for the
    // 23 placeholders, since State and PublishedAt are written in the SQL itself.
    const std::vector<std::string> texts = headerTexts(well);
    std::vector<Value> v = {Value::text(well.key)};
    addWellValues(v, well, texts);
    v.push_back(Value::integer(revision));
    v.push_back(Value::text(installation));
    std::string placeholders;
    for (int i = 0; i < kWellColumnCount; ++i)
        placeholders += "?, ";
    // A new key inserts the full row. An existing key only sets State back to 'publishing' and
    // takes the new revision and installation; it keeps its WellId and its old header fields until
    // finishPublish rewrites them.
    const std::string sql =
        std::string("INSERT INTO Wells (WellKey, ") + kWellColumns +
        ", State, Revision, Installation, PublishedAt) VALUES (?, " + placeholders +
        "'publishing', ?, ?, UTC_TIMESTAMP()) ON DUPLICATE KEY UPDATE State = 'publishing', "
        "Revision = VALUES(Revision), Installation = VALUES(Installation)";
    if (Status s = db_->execute(sql, v); !s)
        return abandon(s);
    // The WellId is read back by key, which works the same whether the row was inserted or
    // updated.
    std::optional<WellListing> listing;
    if (Status s = readListing(well.key, wellId, listing); !s)
        return abandon(s);
    // The row was just written in this transaction, so its absence is reported as an I/O error
    // rather than as a missing well.
    if (!listing)
        return abandon(
            Status::ioError("The office server " + where() + " lost the row of the well " + well.key));
    return db_->commit();
}

Status MariaDbStore::writeBatch(std::int64_t wellId, std::int64_t revision, const PublishBatch& batch) {
    // A failed attempt is rolled back before retried checks for a lock conflict, so each repeat
    // starts from a clean transaction.
    return retried([&] {
        if (Status s = writeBatchTransaction(wellId, revision, batch); !s)
            return abandon(s);
        return db_->commit();
    });
}

Status MariaDbStore::writeBatchTransaction(std::int64_t wellId, std::int64_t revision,
                                           const PublishBatch& b) {
    // What the batch replaces or removes goes first.
    if (!b.clearSteps.empty()) {
        // Curve samples at a depth are deleted before the step itself, and file chunks before
        // their file row, so dependent rows always go first.
        ParamArrays gone({T::Int, T::Text});
        for (std::int64_t d : b.clearSteps)
            gone.row().add(wellId).addText(depthText(d));
        if (Status s = db_->executeMany("DELETE FROM CurveSamples WHERE WellId = ? AND Depth = ?", gone); !s)
            return s;
        if (Status s = db_->executeMany("DELETE FROM Steps WHERE WellId = ? AND Depth = ?", gone); !s)
            return s;
    }
    ParamArrays litho({T::Int, T::Int}), eng({T::Int, T::Int});
    // Text deletions are split by file. An array left with no rows is skipped inside executeMany.
    for (const TextKey& k : b.clearTexts)
        (k.first == TextFile::Litho ? litho : eng).row().add(wellId).add(k.second);
    if (Status s = db_->executeMany("DELETE FROM LithoText WHERE WellId = ? AND Ltext_ID = ?", litho); !s)
        return s;
    if (Status s = db_->executeMany("DELETE FROM EngText WHERE WellId = ? AND ENGText_ID = ?", eng); !s)
        return s;
    if (!b.clearFiles.empty()) {
        ParamArrays gone({T::Int, T::Blob});
        for (const std::string& p : b.clearFiles)
            gone.row().add(wellId).addBlob(p);
        if (Status s = db_->executeMany("DELETE FROM FileChunks WHERE WellId = ? AND Path = ?", gone); !s)
            return s;
        if (Status s = db_->executeMany("DELETE FROM WellFiles WHERE WellId = ? AND Path = ?", gone); !s)
            return s;
    }

    // Steps and their curve samples are built together but sent as two executions, steps first, so
    // the samples follow the step rows they belong to.
    if (!b.steps.empty()) {
        ParamArrays steps(kStepTypes), samples(kSampleTypes);
        for (const StepPart* s : b.steps) {
            addStepRow(steps, wellId, *s, revision);
            for (const CurveStep& c : s->curves)
                addSampleRow(samples, wellId, s->depth, c);
        }
        if (Status s = db_->executeMany(kInsertStep, steps); !s)
            return s;
        if (Status s = db_->executeMany(kInsertSamples, samples); !s)
            return s;
    }
    if (!b.texts.empty()) {
        ParamArrays lithoRows(kLithoTypes), engRows(kEngTypes);
        for (const TextPart* t : b.texts)
            addTextRow(lithoRows, engRows, wellId, *t, revision);
        if (Status s = db_->executeMany(kInsertLitho, lithoRows); !s)
            return s;
        if (Status s = db_->executeMany(kInsertEng, engRows); !s)
            return s;
    }
    if (!b.files.empty()) {
        ParamArrays files({T::Int, T::Blob, T::Int, T::Text, T::Int, T::Blob, T::Int});
        for (const FilePart* f : b.files)
            files.row()
                .add(wellId)
                .addBlob(f->path)
                .add(static_cast<int>(f->kind))
                .addText(f->curve)
                .add(static_cast<std::int64_t>(f->size))
                .addBlob(view(f->hash))
                .add(revision);
        if (Status s =
                db_->executeMany("INSERT INTO WellFiles (WellId, Path, Kind, Curve, Size, Hash, Revision) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)",
                                 files);
            !s)
            return s;
        // File contents go in chunks numbered from 0 per path, flushed whenever the next chunk
        // would push the pending bytes past kBytesPerExecution. Example: a 2.5 MiB file gives
        // chunks 0, 1 and 2 of 1, 1 and 0.5 MiB, all sent in one execution. An empty file gets a
        // WellFiles row but no chunks.
        ParamArrays chunks({T::Int, T::Blob, T::Int, T::Blob});
        std::size_t pending = 0;
        auto send = [&] {
            Status s = db_->executeMany(
                "INSERT INTO FileChunks (WellId, Path, Chunk, Bytes) VALUES (?, ?, ?, ?)", chunks);
            // clear keeps the column types, so the same arrays take the next execution's rows.
            chunks.clear();
            pending = 0;
            return s;
        };
        for (const FilePart* f : b.files) {
            for (std::size_t at = 0, n = 0; at < f->content.size(); at += kChunkBytes, ++n) {
                const std::size_t len = std::min(kChunkBytes, f->content.size() - at);
                // pending > 0 keeps the first chunk from triggering a send of an empty batch.
                if (pending > 0 && pending + len > kBytesPerExecution)
                    if (Status s = send(); !s)
                        return s;
                chunks.row()
                    .add(wellId)
                    .addBlob(f->path)
                    .add(static_cast<std::int64_t>(n))
                    .addBlob(view(f->content).substr(at, len));
                pending += len;
            }
        }
        // Sends what remains; when nothing is pending, executeMany returns at once.
        if (Status s = send(); !s)
            return s;
    }
    return Status::success();
}

Status MariaDbStore::finishPublish(std::int64_t wellId, const WellDescription& well) {
    const std::vector<std::string> texts = headerTexts(well);
    std::vector<Value> v;
    addWellValues(v, well, texts);
    v.push_back(Value::integer(wellId));
    // Turns the column list into assignments: "Folder, Company, ..." becomes "Folder = ?, Company
    // = ?, ... StepCount = ?, ". Its 20 placeholders take the values of addWellValues, and the
    // final one takes WellId.
    std::string sets;
    std::string names = kWellColumns;
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::size_t comma = names.find(", ", at);
        sets += names.substr(at, comma == std::string::npos ? std::string::npos : comma - at) + " = ?, ";
        at = comma == std::string::npos ? comma : comma + 2;
    }
    const std::string sql =
        "UPDATE Wells SET " + sets + "State = 'complete', PublishedAt = UTC_TIMESTAMP() WHERE WellId = ?";
    // The statements and values are built once, outside retried, so every attempt runs the same
    // statements with the same values.
    auto work = [&]() -> Status {
        if (Status s = db_->execute(sql, v); !s)
            return s;
        const std::vector<Value> id = {Value::integer(wellId)};
        // Curve definitions are replaced wholesale. The scales are deleted before the curves they
        // belong to, and both are reinserted from well.curves.
        if (Status s = db_->execute("DELETE FROM CurveScales WHERE WellId = ?", id); !s)
            return s;
        if (Status s = db_->execute("DELETE FROM Curves WHERE WellId = ?", id); !s)
            return s;
        ParamArrays curves({T::Int, T::Int, T::Text, T::Text, T::Int, T::Text, T::Int, T::Text, T::Int,
                            T::Int, T::Int, T::Int, T::Int, T::Int});
        ParamArrays scales({T::Int, T::Int, T::Int, T::Text, T::Text, T::Text});
        for (const CurveInfo& c : well.curves) {
            const CurveDefinition& d = c.definition;
            curves.row()
                .add(wellId)
                .add(c.slot)
                .addText(c.extension)
                .addText(c.curve)
                .add(d.Track)
                .addText(field(d.Label))
                .add(d.Linear)
                .addText(field(d.CurveUnits))
                .add(d.GraphType)
                .add(d.LineStyle)
                .add(d.PointsPerStep)
                .add(d.PlotCurve)
                .add(d.Aggregation)
                .add(c.color);
            // Each scale row carries its curve's slot, which ties it to that curve's Curves row.
            for (const CurveScale& sc : c.scales)
                scales.row()
                    .add(wellId)
                    .add(c.slot)
                    .add(sc.interval)
                    .addText(sc.start)
                    .addText(sc.stop)
                    .addText(sc.range);
        }
        if (Status s = db_->executeMany(
                "INSERT INTO Curves (WellId, Slot, Extension, Curve, Track, Label, LinearScale, "
                "CurveUnits, GraphType, LineStyle, PointsPerStep, PlotCurve, Aggregation, "
                "Color) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                curves);
            !s)
            return s;
        return db_->executeMany(
            "INSERT INTO CurveScales (WellId, Slot, IntervalNo, StartDepth, StopDepth, ScaleRange) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            scales);
    };
    return retried([&] {
        if (Status s = work(); !s)
            return abandon(s);
        return db_->commit();
    });
}

Status MariaDbStore::listWells(std::vector<WellListing>& out) {
    out.clear();
    // A database at version 0 has no tables to read, so the list stays empty and no query is sent.
    if (version_ == 0)
        return Status::success();
    Status s = db_->query(std::string("SELECT ") + kListingColumns + " FROM Wells ORDER BY WellKey", {},
                          kListingTypes, [&](const Row& r) {
                              out.push_back(listingOf(r));
                              return Status::success();
                          });
    if (!s)
        return abandon(s);
    return db_->commit();
}

Status MariaDbStore::readWell(const std::string& key, std::optional<WellListing>& listing, WellParts& parts,
                              ProgressSink* progress) {
    // The outputs are reset first, so an unknown or incomplete well returns success with parts
    // empty. A listing that was found but is not complete is still returned.
    listing.reset();
    parts = WellParts{};
    if (version_ == 0)
        return Status::success();
    // Every read below sees the database as of the first one.
    if (Status s = db_->commit(); !s)
        return s;
    // The snapshot makes the file, step, sample and text reads agree even if a publish commits
    // between them.
    if (Status s = db_->execute("START TRANSACTION WITH CONSISTENT SNAPSHOT, READ ONLY"); !s)
        return abandon(s);
    std::int64_t id = 0;
    if (Status s = readListing(key, id, listing); !s)
        return abandon(s);
    if (!listing || !listing->complete)
        return db_->commit();
    parts.description.key = listing->key;
    parts.description.folder = listing->folder;
    const std::vector<Value> well = {Value::integer(id)};

    std::map<std::string, std::size_t> fileAt;
    // fileAt maps each path to its index in parts.files, so the chunk rows below can find their
    // file.
    Status s = db_->query(
        "SELECT Path, Kind, Curve, Size, Hash FROM WellFiles WHERE WellId = ? ORDER BY Path", well,
        {ColumnType::Bytes, ColumnType::Int, ColumnType::Bytes, ColumnType::Int, ColumnType::Bytes},
        [&](const Row& r) {
            FilePart f;
            f.path = r.text(0);
            f.kind = static_cast<FileKind>(r.integer(1));
            f.curve = r.text(2);
            f.size = static_cast<std::uint64_t>(r.integer(3));
            f.hash = hashOf(r.bytes(4));
            fileAt[f.path] = parts.files.size();
            parts.files.push_back(std::move(f));
            return Status::success();
        });
    if (!s)
        return abandon(s);
    // Ordering by path and chunk number lets each file be rebuilt by appending chunk bytes as they
    // arrive.
    s = db_->query("SELECT Path, Bytes FROM FileChunks WHERE WellId = ? ORDER BY Path, Chunk", well,
                   {ColumnType::Bytes, ColumnType::Bytes}, [&](const Row& r) {
                       auto it = fileAt.find(r.text(0));
                       if (it == fileAt.end())
                           return Status::corruption(
                               "The office copy of the well " + key +
                               " holds pieces of a file it does not list: " + r.text(0));
                       Bytes& c = parts.files[it->second].content;
                       const std::string_view b = r.bytes(1);
                       c.insert(c.end(), b.begin(), b.end());
                       return Status::success();
                   });
    if (!s)
        return abandon(s);
    if (progress)
        progress->progress(1, 4);

    // The listed step count only sizes the reservation; a negative count reserves nothing.
    parts.steps.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, listing->steps)));
    s = db_->query(
        "SELECT CAST(Depth * 100 AS SIGNED), Record, Hash FROM Steps WHERE WellId = ? ORDER BY Depth", well,
        {ColumnType::Int, ColumnType::Bytes, ColumnType::Bytes}, [&](const Row& r) {
            StepPart p;
            p.depth = r.integer(0);
            p.record = bytesOf(r.bytes(1));
            p.hash = hashOf(r.bytes(2));
            parts.steps.push_back(std::move(p));
            return Status::success();
        });
    if (!s)
        return abandon(s);
    if (progress)
        progress->progress(2, 4);
    // Steps and samples both arrive ordered by depth, so one cursor walks the steps forward once.
    // Example: with steps at 100, 200 and 300 and samples at 200, 200 and 300, the cursor moves to
    // 200, stays there, then moves to 300. A sample at 250 would stop on 300 and be reported as
    // corruption.
    std::size_t at = 0;
    s = db_->query(
        "SELECT CAST(Depth * 100 AS SIGNED), Curve, Samples FROM CurveSamples WHERE WellId = ? ORDER BY "
        "Depth, Curve",
        well, {ColumnType::Int, ColumnType::Bytes, ColumnType::Bytes}, [&](const Row& r) {
            const std::int64_t depth = r.integer(0);
            while (at < parts.steps.size() && parts.steps[at].depth < depth)
                ++at;
            if (at == parts.steps.size() || parts.steps[at].depth != depth)
                return Status::corruption("The office copy of the well " + key + " holds samples at " +
                                          depthText(depth) + ", a depth without a step.");
            parts.steps[at].curves.push_back({r.text(1), bytesOf(r.bytes(2))});
            return Status::success();
        });
    if (!s)
        return abandon(s);
    if (progress)
        progress->progress(3, 4);
    for (const auto& [kind, sql] :
         {std::pair{TextFile::Litho,
                    "SELECT Ltext_ID, Record, Hash FROM LithoText WHERE WellId = ? ORDER BY Ltext_ID"},
          std::pair{TextFile::Eng,
                    "SELECT ENGText_ID, Record, Hash FROM EngText WHERE WellId = ? ORDER BY ENGText_ID"}}) {
        const TextFile k = kind;
        s = db_->query(sql, well, {ColumnType::Int, ColumnType::Bytes, ColumnType::Bytes}, [&](const Row& r) {
            parts.texts.push_back({k, r.integer(0), bytesOf(r.bytes(1)), hashOf(r.bytes(2))});
            return Status::success();
        });
        if (!s)
            return abandon(s);
    }
    if (progress)
        progress->progress(4, 4);
    return db_->commit();
}

Status initializeServer(const ConnectOptions& options, SchemaOutcome& out) {
    // Works on a copy so the caller's options are left as they were. The connection opens with no
    // database because the database may not exist yet.
    ConnectOptions o = options;
    o.withoutDatabase = true;
    std::unique_ptr<Connection> c;
    if (Status s = Connection::open(o, c); !s)
        return s;
    if (!isPlainDatabaseName(o.address.database))
        return Status::invalidArgument("The database name " + o.address.database + " is not a plain name.");
    // The name cannot be a parameter; it is checked to hold only letters, digits, "_" and "$".
    if (Status s = c->execute("CREATE DATABASE IF NOT EXISTS `" + o.address.database +
                              "` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci");
        !s)
        return s;
    // Selecting the database makes it the default for the store's unqualified table names and for
    // DATABASE() in schemaVersion.
    if (Status s = c->selectDatabase(o.address.database); !s)
        return s;
    // The store takes over the connection and runs every pending migration under the schema lock.
    MariaDbStore store(std::move(c));
    return store.prepareSchema(true, out);
}

} // namespace zel::office::mariadb
