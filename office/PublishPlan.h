// What a publish sends: the parts whose digest differs from the server's, and the keys the server
// holds that the well no longer has, packed into transactions of bounded size.
//
// A step is sent whole, with its samples, in one transaction, so that every step on the server
// is either as it was or as published. A text goes in the same transaction as the steps that link
// to it, before or after the change, so no step is ever seen with a text of the other version:
// steps that share a changed text travel together even past the bound.
#pragma once

#include <cstddef>
#include <vector>

#include "office/OfficeStore.h"

namespace zel::office {

struct PlanLimits {
    std::size_t steps = 1000;               // steps written or removed per transaction
    std::size_t bytes = 8u * 1024u * 1024u; // bytes of files per transaction (a larger file goes alone)
};

struct PublishPlan {
    std::vector<PublishBatch> batches;
    std::size_t stepsWritten = 0, stepsRemoved = 0;
    std::size_t textsWritten = 0, textsRemoved = 0;
    std::size_t filesWritten = 0, filesRemoved = 0;
    bool empty() const { return batches.empty(); }
};

// Steps first, in depth order, then texts no step links to, then files. A well the server does not
// know (`published` empty) is sent whole.
PublishPlan planPublish(const WellParts& parts, const std::optional<PublishedWell>& published,
                        const PlanLimits& limits = {});

} // namespace zel::office
