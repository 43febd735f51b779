/*
 * Compares a well's parts with the server's digests and packs the differences into batches. New
 * texts and steps, and those whose digest differs, are collected together with keys the server
 * holds that the well lacks. Steps are then joined by a union-find whenever they link, before or
 * after the change, to the same changed or removed text, and each group goes into one batch with
 * those texts. Texts no step links to follow, then files packed by a byte budget; a flush ends
 * each section, so steps, texts and files never share a batch.
 */
#include "office/PublishPlan.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace zel::office {
namespace {

// Groups of steps joined by the changed texts they share.
class Groups {
  public:
    explicit Groups(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    std::size_t root(std::size_t i) {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }
    void join(std::size_t a, std::size_t b) {
        a = root(a), b = root(b);
        if (a != b)
            parent_[std::max(a, b)] = std::min(a, b);
    }

  private:
    std::vector<std::size_t> parent_;
};

// A step to send or to remove, with every text it links to before and after.
struct Unit {
    std::int64_t depth = 0;
    const StepPart* write = nullptr; // nothing: the step goes
    bool held = false;               // the server holds a step at this depth
    std::vector<TextKey> links;
};

} // namespace

PublishPlan planPublish(const WellParts& parts, const std::optional<PublishedWell>& published,
                        const PlanLimits& limits) {
    PublishPlan plan;
    // A limit of 0 is raised to 1.
    const std::size_t maxSteps = std::max<std::size_t>(1, limits.steps);

    // Texts that changed, appeared or went.
    std::map<TextKey, const TextPart*> changedTexts;
    std::vector<TextKey> goneTexts;
    std::set<TextKey> present;
    for (const TextPart& t : parts.texts) {
        present.insert(t.key());
        bool same = false;
        if (published) {
            auto it = published->texts.find(t.key());
            // A text counts as unchanged only when the server holds the same key with the same
            // digest; with no published well, every text is changed.
            same = it != published->texts.end() && it->second == t.hash;
        }
        if (!same)
            changedTexts[t.key()] = &t;
    }
    if (published)
        for (const auto& [key, hash] : published->texts)
            if (!present.count(key))
                goneTexts.push_back(key);

    // Steps that changed, appeared or went.
    std::vector<Unit> units;
    std::set<std::int64_t> depths;
    for (const StepPart& s : parts.steps) {
        depths.insert(s.depth);
        const PublishedWell::Step* old = nullptr;
        if (published) {
            auto it = published->steps.find(s.depth);
            if (it != published->steps.end())
                old = &it->second;
        }
        // A step's digest covers the digests of the texts it links to, so a step linking to a
        // changed or removed text never takes this skip.
        if (old && old->hash == s.hash)
            continue;
        Unit u{s.depth, &s, old != nullptr, textLinks(s.record)};
        if (old)
            u.links.insert(u.links.end(), old->links.begin(), old->links.end());
        units.push_back(std::move(u));
    }
    if (published) {
        std::vector<std::int64_t> gone;
        for (const auto& [depth, step] : published->steps)
            if (!depths.count(depth))
                gone.push_back(depth);
        std::sort(gone.begin(), gone.end());
        for (std::int64_t d : gone)
            units.push_back({d, nullptr, true, published->steps.at(d).links});
    }
    // Removed depths, appended last, are merged here into depth order with the steps to write.
    std::stable_sort(units.begin(), units.end(),
                     [](const Unit& a, const Unit& b) { return a.depth < b.depth; });

    // Steps sharing a changed or removed text form one group; the text goes with the group.
    std::set<TextKey> moving(goneTexts.begin(), goneTexts.end());
    for (const auto& [key, t] : changedTexts)
        moving.insert(key);
    Groups groups(units.size());
    std::map<TextKey, std::size_t> firstUnit;
    for (std::size_t i = 0; i < units.size(); ++i)
        for (const TextKey& k : units[i].links)
            if (moving.count(k)) {
                // The first unit linking a moving text records it, and each later one joins that
                // unit's group: units 0, 3 and 5 all linking text k end in one group rooted at 0.
                auto [it, fresh] = firstUnit.emplace(k, i);
                if (!fresh)
                    groups.join(it->second, i);
            }
    std::map<std::size_t, std::vector<std::size_t>> members; // by root, roots in depth order
    for (std::size_t i = 0; i < units.size(); ++i)
        members[groups.root(i)].push_back(i);
    std::map<std::size_t, std::vector<TextKey>> textsOfGroup;
    // Each linked moving text goes to the group of its first linker, so it is sent exactly once,
    // in that group's batch.
    for (const auto& [k, i] : firstUnit)
        textsOfGroup[groups.root(i)].push_back(k);

    auto addText = [&](PublishBatch& b, const TextKey& k) {
        // A text the server holds is cleared and then, if it still exists, written anew; a moving
        // text that is not in changedTexts is a gone one and is only counted as removed.
        if (published && published->texts.count(k))
            b.clearTexts.push_back(k);
        auto it = changedTexts.find(k);
        if (it != changedTexts.end()) {
            b.texts.push_back(it->second);
            ++plan.textsWritten;
        } else {
            ++plan.textsRemoved;
        }
    };

    PublishBatch batch;
    std::size_t inBatch = 0;
    auto flush = [&] {
        // An empty batch is never stored, so a flush after an empty section adds nothing.
        if (!batch.empty())
            plan.batches.push_back(std::move(batch));
        batch = PublishBatch{};
        inBatch = 0;
    };
    for (const auto& [root, list] : members) {
        // A group is never split. A batch is flushed only when it already holds steps and the
        // group would overflow it: with maxSteps 1000, a batch of 900 steps is flushed before a
        // group of 200, and a group of 1500 fills a batch by itself.
        if (inBatch > 0 && inBatch + list.size() > maxSteps)
            flush();
        for (std::size_t i : list) {
            // A changed step is a clear plus a write; a removed step is only a clear.
            if (units[i].held)
                batch.clearSteps.push_back(units[i].depth);
            if (units[i].write) {
                batch.steps.push_back(units[i].write);
                ++plan.stepsWritten;
            } else {
                ++plan.stepsRemoved;
            }
        }
        inBatch += list.size();
        for (const TextKey& k : textsOfGroup[root])
            addText(batch, k);
    }
    flush();

    // Texts no step links to (freed records, for example).
    for (const TextKey& k : moving) {
        if (firstUnit.count(k))
            continue;
        if (inBatch >= maxSteps)
            flush();
        addText(batch, k);
        ++inBatch;
    }
    flush();

    // Files whose digest changed, and files that went.
    std::size_t bytes = 0;
    std::set<std::string> paths;
    for (const FilePart& f : parts.files) {
        paths.insert(f.path);
        bool held = false;
        if (published) {
            auto it = published->files.find(f.path);
            if (it != published->files.end() && it->second == f.hash)
                continue;
            held = it != published->files.end();
        }
        // The non-empty check makes a file larger than limits.bytes go into a fresh batch; the
        // next file then finds the budget exceeded and starts another, so the large file goes
        // alone.
        if (!batch.empty() && bytes + f.content.size() > limits.bytes)
            flush(), bytes = 0;
        if (held)
            batch.clearFiles.push_back(f.path);
        batch.files.push_back(&f);
        bytes += f.content.size();
        ++plan.filesWritten;
    }
    if (published)
        for (const auto& [path, hash] : published->files)
            if (!paths.count(path)) {
                // Removed files go into the last file batch, or one of their own, and do not count
                // against the byte budget.
                batch.clearFiles.push_back(path);
                ++plan.filesRemoved;
            }
    flush();
    return plan;
}

} // namespace zel::office
