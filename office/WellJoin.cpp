/*
 * Rebuilds each file of a well from its parts, in the order of parts.files. Folders and whole
 * files come straight from their file part. Data and curve files are one piece per step followed
 * by the stored tail, and text files are their records in number order. Step depths must strictly
 * increase, and each rebuilt file must match its recorded size, so parts that do not fit are
 * refused as corruption.
 */
#include "office/WellJoin.h"

#include <algorithm>

#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"

namespace zel::office {
namespace {

Status misfit(const FilePart& f, const std::string& what) {
    return Status::corruption("The office copy of " + f.path + " does not fit together: " + what);
}

// Pieces of one step each, in depth order; a short piece may only be followed by empty ones.
Status appendPieces(const FilePart& f, const std::vector<const Bytes*>& pieces, std::size_t full,
                    Bytes& out) {
    // Once a piece shorter than a full step is seen, only empty pieces may follow. With 56-byte
    // steps, the lengths 56, 56, 20, 0 are accepted, while 56, 20, 56 is refused.
    bool ended = false;
    for (const Bytes* p : pieces) {
        if (ended && !p->empty())
            return misfit(f, "a step follows the end of the file");
        if (p->size() > full)
            return misfit(f, "a step is longer than a step of the file");
        if (p->size() < full)
            ended = true;
        out.insert(out.end(), p->begin(), p->end());
    }
    return Status::success();
}

} // namespace

Status joinWellParts(const WellParts& parts, std::vector<JoinedFile>& out) {
    // out is cleared first, so on failure it holds only the files joined before the one that
    // failed.
    out.clear();
    // Requiring strictly increasing depths also refuses two steps at the same depth.
    for (std::size_t i = 1; i < parts.steps.size(); ++i)
        if (parts.steps[i - 1].depth >= parts.steps[i].depth)
            return Status::corruption("The office copy of the well has its steps out of depth order");
    for (const FilePart& f : parts.files) {
        JoinedFile j;
        j.path = f.path;
        std::vector<const Bytes*> pieces;
        switch (f.kind) {
        case FileKind::Folder:
            j.folder = true;
            break;
        case FileKind::Whole:
            j.bytes = f.content;
            break;
        case FileKind::Data:
            for (const StepPart& s : parts.steps)
                pieces.push_back(&s.record);
            if (Status s = appendPieces(f, pieces, DepthRecord::kSize, j.bytes); !s)
                return s;
            j.bytes.insert(j.bytes.end(), f.content.begin(), f.content.end());
            break;
        case FileKind::Curve: {
            // A step without this curve contributes an empty piece, which is accepted only after
            // the curve's file has ended.
            static const Bytes kNone;
            for (const StepPart& s : parts.steps) {
                auto it = std::find_if(s.curves.begin(), s.curves.end(),
                                       [&](const CurveStep& c) { return c.curve == f.curve; });
                pieces.push_back(it == s.curves.end() ? &kNone : &it->samples);
            }
            if (Status s = appendPieces(f, pieces, kCurveStepBytes, j.bytes); !s)
                return s;
            j.bytes.insert(j.bytes.end(), f.content.begin(), f.content.end());
            break;
        }
        case FileKind::LithoTexts:
        case FileKind::EngTexts: {
            const TextFile kind = f.kind == FileKind::LithoTexts ? TextFile::Litho : TextFile::Eng;
            // Records of this kind must be numbered 1, 2, 3 and so on with no gaps. Records of the
            // other kind are skipped, and a repeated or missing number fails.
            std::int64_t expect = 1;
            for (const TextPart& t : parts.texts) {
                if (t.file != kind)
                    continue;
                if (t.number != expect++)
                    return misfit(f, "record " + std::to_string(expect - 1) + " is missing");
                pieces.push_back(&t.record);
            }
            if (Status s = appendPieces(f, pieces, textRecordSize(kind), j.bytes); !s)
                return s;
            break;
        }
        }
        // The size check catches a missing tail or missing steps, which the piece checks alone
        // cannot see.
        if (!j.folder && j.bytes.size() != f.size)
            return misfit(f, std::to_string(j.bytes.size()) + " bytes of " + std::to_string(f.size));
        out.push_back(std::move(j));
    }
    return Status::success();
}

} // namespace zel::office
