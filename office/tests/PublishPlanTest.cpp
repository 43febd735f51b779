// What a publish sends: only the parts whose digest differs from the server's, removals of what
// the well no longer has, in transactions of bounded size that keep each step whole and each
// text with the steps that link to it.
#include <gtest/gtest.h>

#include <set>

#include "office/PublishPlan.h"
#include "office/WellCut.h"
#include "office/tests/OfficeFixture.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::office {
namespace {

// What the server holds after the parts were published.
PublishedWell publishedFrom(const WellParts& parts) {
    PublishedWell p;
    for (const StepPart& s : parts.steps)
        p.steps[s.depth] = {s.hash, textLinks(s.record)};
    for (const TextPart& t : parts.texts)
        p.texts[t.key()] = t.hash;
    for (const FilePart& f : parts.files)
        p.files[f.path] = f.hash;
    return p;
}

struct Totals {
    std::set<std::int64_t> written, cleared;
    std::set<TextKey> texts, clearedTexts;
    std::set<std::string> files, clearedFiles;
};

Totals totals(const PublishPlan& plan) {
    Totals t;
    for (const PublishBatch& b : plan.batches) {
        for (const StepPart* s : b.steps)
            EXPECT_TRUE(t.written.insert(s->depth).second) << "a step sent twice";
        t.cleared.insert(b.clearSteps.begin(), b.clearSteps.end());
        for (const TextPart* x : b.texts)
            t.texts.insert(x->key());
        t.clearedTexts.insert(b.clearTexts.begin(), b.clearTexts.end());
        for (const FilePart* f : b.files)
            t.files.insert(f->path);
        t.clearedFiles.insert(b.clearFiles.begin(), b.clearFiles.end());
    }
    return t;
}

class PublishPlanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = testing::demoWell(tmp_.path());
        ASSERT_TRUE(cutWellFolder(dir_, parts_).ok());
    }
    zel::testing::TempDir tmp_;
    std::filesystem::path dir_;
    WellParts parts_;
};

TEST_F(PublishPlanTest, ANewWellIsSentWholeInBatchesOfTheBoundWithNothingCleared) {
    PublishPlan plan = planPublish(parts_, std::nullopt, {64, 1u << 20});
    Totals t = totals(plan);
    EXPECT_EQ(t.written.size(), parts_.steps.size());
    EXPECT_EQ(t.texts.size(), parts_.texts.size());
    EXPECT_EQ(t.files.size(), parts_.files.size());
    EXPECT_TRUE(t.cleared.empty() && t.clearedTexts.empty() && t.clearedFiles.empty());
    for (const PublishBatch& b : plan.batches)
        EXPECT_LE(b.steps.size(), 64u);
    EXPECT_GE(plan.batches.size(), 300u / 64u + 1);
    EXPECT_EQ(plan.stepsWritten, parts_.steps.size());
}

TEST_F(PublishPlanTest, TheSameWellAgainSendsNothing) {
    EXPECT_TRUE(planPublish(parts_, publishedFrom(parts_)).empty());
}

TEST_F(PublishPlanTest, ChangedStepsAreClearedAndWrittenAndStepsTheWellLostAreOnlyCleared) {
    PublishedWell server = publishedFrom(parts_);
    // Three steps changed on the rig; the server holds two depths the well no longer has.
    for (std::size_t i : {3u, 150u, 299u})
        parts_.steps[i].hash[0] ^= 1;
    server.steps[999900] = {};
    server.steps[999800] = {};
    PublishPlan plan = planPublish(parts_, server);
    Totals t = totals(plan);
    const std::set<std::int64_t> changed = {parts_.steps[3].depth, parts_.steps[150].depth,
                                            parts_.steps[299].depth};
    EXPECT_EQ(t.written, changed);
    std::set<std::int64_t> cleared = changed;
    cleared.insert({999900, 999800});
    EXPECT_EQ(t.cleared, cleared);
    EXPECT_EQ(plan.stepsWritten, 3u);
    EXPECT_EQ(plan.stepsRemoved, 2u);
    EXPECT_TRUE(t.texts.empty() && t.files.empty());
}

TEST_F(PublishPlanTest, StepsSharingAChangedTextTravelTogetherWithItEvenPastTheBound) {
    // Steps 10 and 200 link to the same description, which changed.
    const TextKey text{TextFile::Litho, 1};
    for (std::size_t i : {10u, 200u}) {
        DepthRecord r = DepthRecord::decode(parts_.steps[i].record.data());
        r.LithoTextRecNo = 1;
        r.encode(parts_.steps[i].record.data());
    }
    PublishedWell server = publishedFrom(parts_);
    for (std::size_t i : {10u, 200u})
        parts_.steps[i].hash[0] ^= 1;
    parts_.texts[0].hash[0] ^= 1;
    // Step 50 linked to the same text on the server before, and links to nothing now.
    server.steps[parts_.steps[50].depth].links = {text};
    parts_.steps[50].hash[0] ^= 1;

    PublishPlan plan = planPublish(parts_, server, {1, 1u << 20});
    const PublishBatch* with = nullptr;
    for (const PublishBatch& b : plan.batches)
        for (const TextPart* x : b.texts)
            if (x->key() == text)
                with = &b;
    ASSERT_NE(with, nullptr);
    std::set<std::int64_t> depths;
    for (const StepPart* s : with->steps)
        depths.insert(s->depth);
    EXPECT_EQ(depths, (std::set<std::int64_t>{parts_.steps[10].depth, parts_.steps[50].depth,
                                              parts_.steps[200].depth}));
    EXPECT_EQ(with->clearTexts, std::vector<TextKey>{text});
    EXPECT_EQ(plan.textsWritten, 1u);
}

TEST_F(PublishPlanTest, TextsAndFilesNoStepLinksToGoOnTheirOwnAndRemovedOnesAreCleared) {
    PublishedWell server = publishedFrom(parts_);
    // A description record no step links to (a freed one), new since the last publish.
    TextPart freed{TextFile::Litho, static_cast<std::int64_t>(parts_.texts.size()) + 1, Bytes(532, 0x20), {}};
    freed.hash[0] = 7;
    parts_.texts.push_back(freed);
    server.texts[{TextFile::Eng, 9999}] = {};
    server.files["old-report.xls"] = {};
    parts_.files[0].hash[0] ^= 1;

    PublishPlan plan = planPublish(parts_, server);
    Totals t = totals(plan);
    EXPECT_TRUE(t.written.empty());
    EXPECT_EQ(t.texts, (std::set<TextKey>{freed.key()}));
    EXPECT_EQ(t.clearedTexts, (std::set<TextKey>{{TextFile::Eng, 9999}}));
    EXPECT_EQ(t.files, (std::set<std::string>{parts_.files[0].path}));
    EXPECT_EQ(t.clearedFiles, (std::set<std::string>{parts_.files[0].path, "old-report.xls"}));
    EXPECT_EQ(plan.textsWritten, 1u);
    EXPECT_EQ(plan.textsRemoved, 1u);
    EXPECT_EQ(plan.filesRemoved, 1u);
}

TEST_F(PublishPlanTest, FilesAreBatchedByTheirBytesAndALargerFileGoesAlone) {
    for (FilePart& f : parts_.files)
        if (f.kind == FileKind::Whole)
            f.content.resize(5000);
    PublishPlan plan = planPublish(parts_, std::nullopt, {1000, 12000});
    for (const PublishBatch& b : plan.batches) {
        std::size_t bytes = 0;
        for (const FilePart* f : b.files)
            bytes += f->content.size();
        EXPECT_TRUE(bytes <= 12000 || b.files.size() == 1) << bytes;
    }
}

} // namespace
} // namespace zel::office
