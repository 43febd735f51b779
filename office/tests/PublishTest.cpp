// Publishing to and pulling from an office database held in memory: the rules of a publish
// (incremental, idempotent, resumable, one publisher per well) and of a pull (the folder comes
// back byte for byte, whole or not at all, never outside the folder it is pulled into).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "office/Publish.h"
#include "office/Pull.h"
#include "office/WellCut.h"
#include "office/tests/MemOfficeStore.h"
#include "office/tests/OfficeFixture.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::office {
namespace {

using testing::MemOfficeStore;

// Key under which the demo well's parts are stored; pull() and stepsOfRevision() look the well up
// by it.
const std::string kKey = "100/04-12-048-03W5/00";

// Each test gets a fresh temporary directory, a demo well in its "rig" subfolder and an empty
// in-memory store, so no test sees another test's publishes.
class PublishTest : public ::testing::Test {
  protected:
    void SetUp() override {
        well_ = testing::demoWell(tmp_.path() / "rig");
        // Adds an empty folder and a 2500-byte document under records, so publish and pull must
        // also carry folders and files besides the well's own.
        std::filesystem::create_directories(well_ / "records" / "empty");
        testing::putFile(well_ / "records" / "DEMO_Wellfile.doc", Bytes(2500, 0xd0));
    }

    // Reads the folder again on every call, so bytes changed with flip() since the last publish
    // are what the next publish compares against the store. A failed read returns before anything
    // reaches the store.
    Status publish(const std::string& installation, PublishReport& r, PublishOptions options = {}) {
        WellParts parts;
        if (Status s = readWellForPublish(well_, parts); !s)
            return s;
        return publishWell(store_, parts, installation, options, nullptr, r);
    }
    // Pulls kKey into the given parent folder; the well's folder is made beneath it under its
    // stored name, as the DEMO path in the first test shows.
    Status pull(const std::filesystem::path& into, PullReport& r, PullOptions options = {}) {
        return pullWell(localFileSystem(), store_, kKey, into, options, nullptr, r);
    }
    // Flips a byte of a file of the well.
    void flip(const std::string& file, std::size_t at) {
        Bytes b = testing::fileBytes(well_ / file);
        // XOR with a nonzero mask always changes the byte; at() throws if the offset lies past the
        // end of the file.
        b.at(at) ^= 0x21;
        testing::putFile(well_ / file, b);
    }
    // Each stored step maps depth to a pair whose second member is the revision that last wrote
    // it; this collects the depths written by one revision.
    std::set<std::int64_t> stepsOfRevision(std::int64_t revision) {
        std::set<std::int64_t> out;
        for (const auto& [depth, step] : store_.wells.at(kKey).steps)
            if (step.second == revision)
                out.insert(depth);
        return out;
    }

    zel::testing::TempDir tmp_;
    std::filesystem::path well_;
    MemOfficeStore store_;
};

TEST_F(PublishTest, AWellPublishedThenPulledComesBackByteForByte) {
    PublishReport r;
    // A first publish of the 300-step well writes every step in revision 1 and leaves the listing
    // complete and owned by rig-a.
    ASSERT_TRUE(publish("rig-a", r).ok());
    EXPECT_EQ(r.key, kKey);
    EXPECT_EQ(r.revision, 1);
    EXPECT_EQ(r.stepsWritten, 300u);
    EXPECT_EQ(r.schema.current, kSchemaVersion);
    const auto& listing = store_.wells.at(kKey).listing;
    EXPECT_TRUE(listing.complete);
    EXPECT_EQ(listing.installation, "rig-a");

    PullReport p;
    Status s = pull(tmp_.path() / "office", p);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(p.folder, tmp_.path() / "office" / "DEMO");
    // The comparison is with the whole source folder, so the extra records folder and document
    // must come back as well.
    EXPECT_EQ(testing::folderBytes(p.folder), testing::folderBytes(well_));
    // Nothing is left beside the pulled folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp_.path() / "office"), {}), 1);
}

TEST_F(PublishTest, PublishingAgainWritesNothing) {
    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    // batchesWritten counts store writes; an unchanged folder must add none and must not raise the
    // revision.
    const int batches = store_.batchesWritten;
    ASSERT_TRUE(publish("rig-a", r).ok());
    EXPECT_TRUE(r.nothingChanged);
    EXPECT_EQ(r.revision, 1);
    EXPECT_EQ(store_.batchesWritten, batches);
    EXPECT_EQ(store_.wells.at(kKey).listing.revision, 1);
}

TEST_F(PublishTest, ARepublishSendsOnlyTheStepsThatChanged) {
    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    // Depths run 100000 plus 200 per step, in hundredths of a metre, so steps 20, 77 and 78 are
    // 104000, 115400 and 115600. This flip changes byte 18 of step 20's 56-byte record, and the
    // GAS flips change step 77's and step 78's 40-byte sample slices, the second on its last byte.
    flip("DEMO.well", 20 * 56 + 18);    // oil stain of step 20
    flip("DEMO.well.GAS", 77 * 40 + 2); // a gas sample of step 77
    flip("DEMO.well.GAS", 78 * 40 + 39);
    ASSERT_TRUE(publish("rig-a", r).ok());
    EXPECT_EQ(r.revision, 2);
    EXPECT_EQ(r.stepsWritten, 3u);
    // Only step parts change: revision 2 holds no text, file or removed step.
    EXPECT_EQ(r.stepsRemoved + r.textsWritten + r.filesWritten, 0u);
    EXPECT_EQ(stepsOfRevision(2), (std::set<std::int64_t>{104000, 115400, 115600}));

    PullReport p;
    ASSERT_TRUE(pull(tmp_.path() / "office", p).ok());
    EXPECT_EQ(testing::folderBytes(p.folder), testing::folderBytes(well_));
}

TEST_F(PublishTest, AWellPublishedFromAnotherInstallationIsRefusedUnlessTakenOver) {
    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    // Taken before the refused publish, so the test can show that the refused publish wrote
    // nothing.
    const int batches = store_.batchesWritten;
    // Changes step 1's record, so the takeover below has exactly one step to send.
    flip("DEMO.well", 56 + 18);
    Status s = publish("rig-b", r);
    EXPECT_TRUE(s.isInvalidArgument());
    EXPECT_NE(s.message().find("published last from another installation (rig-a)"), std::string::npos)
        << s.message();
    EXPECT_EQ(r.conflictWith, "rig-a");
    EXPECT_EQ(store_.batchesWritten, batches);
    EXPECT_EQ(store_.wells.at(kKey).listing.installation, "rig-a");
    // A refused publish must not leave its claim on the well behind in the store.
    EXPECT_FALSE(store_.claimed(kKey));

    PublishOptions takeOver;
    takeOver.takeOver = true;
    ASSERT_TRUE(publish("rig-b", r, takeOver).ok());
    EXPECT_EQ(r.tookOverFrom, "rig-a");
    EXPECT_EQ(r.stepsWritten, 1u);
    EXPECT_EQ(store_.wells.at(kKey).listing.installation, "rig-b");
    // From now on the well is rig-b's, and rig-a is the one refused.
    EXPECT_TRUE(publish("rig-a", r).isInvalidArgument());
}

TEST_F(PublishTest, ATakeOverWithNothingChangedStillRecordsTheNewPublisher) {
    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    PublishOptions takeOver;
    takeOver.takeOver = true;
    ASSERT_TRUE(publish("rig-b", r, takeOver).ok());
    // A takeover is not reported as nothing changed even when no bytes differ, because the
    // listing's installation is rewritten.
    EXPECT_FALSE(r.nothingChanged);
    EXPECT_EQ(store_.wells.at(kKey).listing.installation, "rig-b");
    EXPECT_TRUE(store_.wells.at(kKey).listing.complete);
}

TEST_F(PublishTest, ADroppedLinkLeavesEveryStepOldOrNewAndTheNextPublishFinishes) {
    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    WellParts old;
    // old and fresh are cut before and after byte 24 of all 300 records is changed, which gives
    // each step's digest on both sides of the failed publish.
    ASSERT_TRUE(cutWellFolder(well_, old).ok());
    for (std::size_t k = 0; k < 300; ++k)
        flip("DEMO.well", k * 56 + 24); // every step's Sneider index
    WellParts fresh;
    ASSERT_TRUE(cutWellFolder(well_, fresh).ok());

    PublishOptions small;
    small.limits.steps = 50;
    // At 50 steps a batch, 300 changed steps need six batches; losing the third leaves the first
    // two, 100 steps, written.
    store_.failBatch = store_.batchesWritten + 3; // the third batch of this publish is lost
    Status s = publish("rig-a", r, small);
    EXPECT_TRUE(s.isIOError()) << s.message();
    EXPECT_FALSE(store_.claimed(kKey));
    const auto& stored = store_.wells.at(kKey);
    EXPECT_FALSE(stored.listing.complete);
    std::size_t renewed = 0;
    for (std::size_t k = 0; k < 300; ++k) {
        const Hash h = stored.steps.at(old.steps[k].depth).first.hash;
        // Each step must carry exactly the old or the new digest; anything else would mean a step
        // was half written.
        ASSERT_TRUE(h == old.steps[k].hash || h == fresh.steps[k].hash) << "step " << k << " is torn";
        renewed += h == fresh.steps[k].hash;
    }
    EXPECT_EQ(renewed, 100u);

    PullReport p;
    Status pulled = pull(tmp_.path() / "office", p);
    // An incomplete listing makes the pull refuse before it creates the well's folder.
    EXPECT_TRUE(pulled.isInvalidArgument());
    EXPECT_NE(pulled.message().find("is not complete"), std::string::npos) << pulled.message();
    EXPECT_FALSE(std::filesystem::exists(tmp_.path() / "office" / "DEMO"));

    ASSERT_TRUE(publish("rig-a", r, small).ok());
    // The resumed publish sends only the 200 steps that the lost batches did not land, and reports
    // that it finished an earlier publish.
    EXPECT_TRUE(r.finishedEarlier);
    EXPECT_EQ(r.stepsWritten, 200u);
    ASSERT_TRUE(pull(tmp_.path() / "office", p).ok());
    EXPECT_EQ(testing::folderBytes(p.folder), testing::folderBytes(well_));
}

// A window's progress bar: it records what it is shown and asks to stop after a number of calls.
class StoppingProgress : public ProgressSink {
  public:
    explicit StoppingProgress(int stopAfter) : stopAfter_(stopAfter) {}
    void busy(bool on) override { busy_ = on; }
    void progress(long value, long maximum) override { seen.emplace_back(value, maximum); }
    void status(const std::string&) override {}
    // With stopAfter_ at 2 this becomes true on the third progress call; the test below expects
    // the publish to end with two batches written.
    bool keepResponsive() override { return static_cast<int>(seen.size()) > stopAfter_; }
    std::vector<std::pair<long, long>> seen;
    // Holds the last value passed to busy(), so a test can check that the bar was switched off
    // again.
    bool busy_ = false;

  private:
    int stopAfter_;
};

TEST_F(PublishTest, AProgressBarFollowsThePublishAndStoppingItLeavesTheWellForTheNextPublish) {
    WellParts parts;
    ASSERT_TRUE(readWellForPublish(well_, parts).ok());
    PublishOptions small;
    // 300 steps at 100 a batch make three batches.
    small.limits.steps = 100;
    StoppingProgress stop(2);
    PublishReport r;
    Status s = publishWell(store_, parts, "rig-a", small, &stop, r);
    EXPECT_TRUE(s.isCancelled()) << s.message();
    EXPECT_NE(s.message().find("was stopped"), std::string::npos) << s.message();
    // The bar must be switched off even when the publish is stopped.
    EXPECT_FALSE(stop.busy_);
    EXPECT_EQ(store_.batchesWritten, 2);
    EXPECT_FALSE(store_.wells.at(kKey).listing.complete);

    StoppingProgress watch(1000);
    // The second publish resumes and sends the remaining 100 steps, the third batch.
    ASSERT_TRUE(publishWell(store_, parts, "rig-a", small, &watch, r).ok());
    EXPECT_EQ(r.stepsWritten, 100u);
    ASSERT_FALSE(watch.seen.empty());
    // Progress must end at its maximum and, as the loop below checks, rise strictly on each call.
    EXPECT_EQ(watch.seen.back().first, watch.seen.back().second);
    for (std::size_t i = 1; i < watch.seen.size(); ++i)
        EXPECT_GT(watch.seen[i].first, watch.seen[i - 1].first);
}

TEST_F(PublishTest, AnUnfinishedPublishWithNothingLeftToSendIsMarkedComplete) {
    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    // Clearing complete by hand mimics a publish that stored every step but was never marked
    // complete.
    store_.wells.at(kKey).listing.complete = false; // the link dropped just before the last step
    ASSERT_TRUE(publish("rig-a", r).ok());
    EXPECT_FALSE(r.nothingChanged);
    EXPECT_TRUE(r.finishedEarlier);
    EXPECT_TRUE(store_.wells.at(kKey).listing.complete);
}

TEST_F(PublishTest, NothingIsWrittenWhenTheSchemaIsNewerOrAnotherConnectionPublishesTheWell) {
    PublishReport r;
    // A schema newer than kSchemaVersion stops the publish before any well is written, and the
    // message names the store's version.
    store_.version = kSchemaVersion + 7;
    Status s = publish("rig-a", r);
    EXPECT_NE(s.message().find("schema version " + std::to_string(kSchemaVersion + 7)), std::string::npos)
        << s.message();
    EXPECT_TRUE(store_.wells.empty());

    // Resets the version to 0 and marks the key as claimed by another connection; the publish is
    // refused and still writes nothing.
    store_.version = 0;
    store_.claimedElsewhere.insert(kKey);
    EXPECT_TRUE(publish("rig-a", r).isInvalidArgument());
    EXPECT_TRUE(store_.wells.empty());
}

TEST_F(PublishTest, PullRefusesAnUnknownWellAndAnExistingFolderUnlessToldToReplaceIt) {
    PullReport p;
    // Before any publish, the store holds no well under kKey.
    EXPECT_TRUE(pull(tmp_.path() / "office", p).isNotFound());

    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    const auto into = tmp_.path() / "office";
    std::filesystem::create_directories(into / "DEMO");
    // A stale file in the target folder shows whether a refused pull leaves the folder alone and
    // whether a replacing pull removes it.
    testing::putFile(into / "DEMO" / "stale.txt", {'x'});
    Status s = pull(into, p);
    EXPECT_TRUE(s.isInvalidArgument());
    EXPECT_NE(s.message().find("already exists"), std::string::npos) << s.message();
    EXPECT_TRUE(std::filesystem::exists(into / "DEMO" / "stale.txt"));

    PullOptions replace;
    replace.replace = true;
    ASSERT_TRUE(pull(into, p, replace).ok());
    EXPECT_EQ(testing::folderBytes(into / "DEMO"), testing::folderBytes(well_));
    // After replace only DEMO remains, and its bytes equal the well's, so stale.txt is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(into), {}), 1);
}

TEST_F(PublishTest, PullRefusesAServerCopyThatWouldLeaveTheFolderOrDoesNotMatchItsDigests) {
    PublishReport r;
    ASSERT_TRUE(publish("rig-a", r).ok());
    struct Case {
        const char* name;
        std::function<void(MemOfficeStore::StoredWell&)> spoil;
        const char* why;
    };
    const Case cases[] = {
        {"a file outside the folder",
         [](MemOfficeStore::StoredWell& w) {
             FilePart f;
             f.path = "../outside.txt";
             f.size = 1;
             f.content = {'x'};
             w.files[f.path] = {f, 1};
         },
         "would lie outside its folder"},
        {"a folder name that climbs", [](MemOfficeStore::StoredWell& w) { w.listing.folder = ".."; },
         "which is not a folder name"},
        {"a record that is not what its digest says",
         [](MemOfficeStore::StoredWell& w) { w.steps.begin()->second.first.record[0] ^= 1; },
         "does not match its digests"},
        {"a step missing", [](MemOfficeStore::StoredWell& w) { w.steps.erase(std::prev(w.steps.end())); },
         "does not fit together"},
    };
    // Kept so the stored well can be restored before each case, which means every case spoils
    // exactly one thing.
    const auto good = store_.wells.at(kKey);
    for (const Case& c : cases) {
        store_.wells.at(kKey) = good;
        c.spoil(store_.wells.at(kKey));
        // A new directory per case, so files left by one case cannot hide another case's result.
        zel::testing::TempDir into;
        PullReport p;
        Status s = pullWell(localFileSystem(), store_, kKey, into.path() / "office", {}, nullptr, p);
        EXPECT_TRUE(s.isCorruption()) << c.name << ": " << s.message();
        EXPECT_NE(s.message().find(c.why), std::string::npos) << c.name << ": " << s.message();
        EXPECT_FALSE(std::filesystem::exists(into.path() / "office" / "DEMO")) << c.name;
        // No spoiled copy may leave a file behind, whatever the reason for the refusal.
        EXPECT_FALSE(std::filesystem::exists(into.path() / "outside.txt")) << c.name;
    }
}

TEST(PullPaths, OnlyPathsThatStayInsideTheFolderAreSafe) {
    // "..x" and "x.." pass because only a whole ".." component climbs out of the folder.
    for (const char* p : {"DEMO.hdr", "records/DEMO_Wellfile.doc", "a/b/c", "..x", "x.."})
        EXPECT_TRUE(isSafeRelativePath(p)) << p;
    // Refused: an empty path, an absolute path, ".." and "." components, and the empty components
    // made by a doubled or trailing slash.
    for (const char* p : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a/", "./a", "a/."})
        EXPECT_FALSE(isSafeRelativePath(p)) << p;
    // A NUL byte inside the path is refused as well, which is why the length is given explicitly.
    EXPECT_FALSE(isSafeRelativePath(std::string("a\0b", 3)));
}

} // namespace
} // namespace zel::office
