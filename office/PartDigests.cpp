/*
 * Fills the hash of every text, step and file part from one Hasher, each digest opened with a tag
 * naming its kind. Texts are hashed first and indexed by key, so that each step can fold in the
 * finished digests of the texts its record links to.
 */
#include "office/PartDigests.h"

#include <map>

namespace zel::office {

void digestParts(WellParts& parts) {
    Hasher h;
    std::map<TextKey, const TextPart*> texts;
    for (TextPart& t : parts.texts) {
        // The "text" tag keeps a text's digest apart from a step's or file's over the same bytes.
        t.hash = h.text("text").number(static_cast<int>(t.file)).number(t.number).bytes(t.record).finish();
        texts[t.key()] = &t;
    }
    for (StepPart& s : parts.steps) {
        h.text("step").number(s.depth).bytes(s.record);
        for (const TextKey& link : textLinks(s.record)) {
            auto it = texts.find(link);
            // The link's key is hashed even when no text has it, and a missing text adds empty
            // bytes. So a step whose linked text is removed gets a new digest, just as it does
            // when the text changes.
            h.number(static_cast<int>(link.first)).number(link.second);
            if (it != texts.end())
                h.bytes(it->second->hash.data(), it->second->hash.size());
            else
                h.bytes(nullptr, 0);
        }
        for (const CurveStep& c : s.curves)
            h.text(c.curve).bytes(c.samples);
        s.hash = h.finish();
    }
    for (FilePart& f : parts.files)
        f.hash = h.text("file")
                     .text(f.path)
                     .number(static_cast<int>(f.kind))
                     .text(f.curve)
                     .number(static_cast<std::int64_t>(f.size))
                     .bytes(f.content)
                     .finish();
}

} // namespace zel::office
