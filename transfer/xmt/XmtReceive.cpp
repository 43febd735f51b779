/*
 * Receives a transmission in three stages. LoadXMT extracts the archive into a staging folder and
 * only then replaces recvDir's ".xmt" files. prepareReceive reads the header, the records, both
 * text files and the curves from recvDir, and builds an XmtReceivePlan entirely in memory.
 * applyReceive writes that plan through one FileSetRewrite commit. receiveTransmission runs these
 * after completing any interrupted rewrite, and receivedPrintouts and readTextLines serve
 * printing.
 */
#include "transfer/xmt/XmtReceive.h"

#include <algorithm>
#include <limits>
#include <map>

#include "platform/FileSystem.h"
#include "transfer/xmt/XmtPassword.h"
#include "wells/maintain/WellFiles.h"
#include "wellstore/Ansi.h"
#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/FileSetRewrite.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"

namespace zel {
namespace {

// A missing file reads as empty, so a well without text files starts with empty tables.
Status readOptionalWhole(const std::filesystem::path& p, Bytes& out) {
    out.clear();
    if (!fileio::exists(p))
        return Status::success();
    return fileio::readWhole(p, out);
}

// A text file held whole in memory, with the free-record rule of the well's text files.
template <class R> class TextTable {
  public:
    // The table edits the caller's buffer in place and must not outlive it.
    explicit TextTable(Bytes& bytes) : bytes_(bytes) {
        // The byte count rounds to the nearest whole record. With 100-byte records, 250 bytes give
        // 3 records padded to 300, while 240 give 2 records and the trailing 40 are cut.
        count_ = static_cast<std::int64_t>((bytes_.size() + R::kSize / 2) / R::kSize);
        bytes_.resize(static_cast<std::size_t>(count_) * R::kSize, 0);
    }
    std::int64_t count() const { return count_; }
    // Records are numbered from 1. get does not check its range, so callers keep 1 ≤ m ≤ count.
    R get(std::int64_t m) const { return R::decode(bytes_.data() + (m - 1) * R::kSize); }
    // Writing past the end grows the file with zeroed records, whose InUse of 0 reads as free.
    void put(std::int64_t m, const R& r) {
        if (m > count_) {
            bytes_.resize(static_cast<std::size_t>(m) * R::kSize, 0);
            count_ = m;
        }
        r.encode(bytes_.data() + (m - 1) * R::kSize);
    }
    // Marks a record free, keeping its text; links past the end name nothing to free.
    bool free(std::int64_t m) {
        // Links of 0, negative links and links past the end change nothing and report false, so
        // they do not mark the file changed.
        if (m < 1 || m > count_)
            return false;
        R r = get(m);
        r.InUse = 0;
        put(m, r);
        return true;
    }
    // The first record from `from` on that is not in use or whose text is blank, else one past
    // the end. Receiving only fills records, so the search never needs to look back; the caller
    // starts it past the record it placed last, which may hold a blank text and read as free.
    std::int64_t firstFree(std::int64_t from) const {
        for (std::int64_t m = from; m <= count_; ++m) {
            R r = get(m);
            // A record counts as free when InUse is anything but -1 or when its text is blank.
            if (r.InUse != -1 || r.Text.empty())
                return m;
        }
        return count_ + 1;
    }

  private:
    Bytes& bytes_;
    std::int64_t count_ = 0;
};

Status damaged(const std::string& name, const std::string& what) {
    return Status::corruption(name + " is damaged: " + what);
}

} // namespace

// The archive is extracted into ".incoming" first, so a wrong password or a damaged archive leaves
// the previous transmission in recvDir untouched. readError keeps not-found apart from other
// failures and appends kReadError to both.
Status LoadXMT(FileSystem& fs, const std::filesystem::path& archivePath, const std::filesystem::path& recvDir,
               Archiver& archiver, const std::string& password) {
    if (!fs.isFile(archivePath))
        return Status::notFound(xmt::kNoArchive);
    auto readError = [](const Status& s) {
        return Status(s.isNotFound() ? Status::notFound(s.message() + "\n" + xmt::kReadError)
                                     : Status::ioError(s.message() + "\n" + xmt::kReadError));
    };
    if (Status s = fs.createDirectories(recvDir); !s)
        return readError(s);
    // A staging folder left by an earlier run is removed before extracting; that removal's result
    // is ignored.
    const std::filesystem::path incoming = recvDir / ".incoming";
    (void)fs.removeTree(incoming);
    if (Status s = archiver.extract(archivePath, password, incoming); !s) {
        (void)fs.removeTree(incoming);
        return readError(s);
    }
    // The old ".xmt" files are removed only after the extraction has succeeded.
    if (Status s = removeXmtFiles(fs, recvDir); !s) {
        (void)fs.removeTree(incoming);
        return readError(s);
    }
    std::vector<std::string> names;
    Status s = listXmtFiles(fs, incoming, names);
    // Renaming stops at the first failure, and files already moved stay moved. The staging folder
    // is removed in every case.
    for (std::size_t i = 0; s && i < names.size(); ++i)
        s = fs.rename(incoming / names[i], recvDir / names[i]);
    (void)fs.removeTree(incoming);
    if (s)
        s = fs.syncDirectory(recvDir);
    return s ? s : readError(s);
}

// The password is asked once and not stored. It is kept only after the archive has opened with it,
// so a mistyped password is never saved.
Status LoadXMT(FileSystem& fs, const std::filesystem::path& archivePath, const std::filesystem::path& recvDir,
               Archiver& archiver, InstallationSettings& settings, UserGateway& gateway, ProgressSink* busy) {
    if (!fs.isFile(archivePath))
        return Status::notFound(xmt::kNoArchive);
    ArchivePassword password;
    if (Status s = transmissionPassword(settings, gateway, false, password); !s)
        return s;
    {
        // The busy indicator covers only the extraction, not the password prompt.
        BusyScope scope(busy);
        if (Status s = LoadXMT(fs, archivePath, recvDir, archiver, password.text); !s)
            return s;
    }
    // The receive goes on when the password cannot be stored: it is asked for again next time.
    (void)keepOpeningPassword(settings, password);
    return Status::success();
}

Status prepareReceive(const WellSession& session, const std::filesystem::path& recvDir,
                      XmtReceivePlan& plan) {
    // The plan is reset first. Nothing is written to the well here, so a failure at any point
    // leaves the well as it was.
    plan = {};
    const std::string root = xmtRoot(session);
    const std::filesystem::path header = recvDir / (root + xmt::kHeaderSuffix);
    // With no header for this well, a header named after another well turns into a message naming
    // both wells.
    if (!fileio::exists(header)) {
        // A transmission of another well names its files after that well.
        std::vector<std::string> names;
        listXmtFiles(currentFileSystem(), recvDir, names);
        for (const std::string& n : names)
            if (endsWithIgnoringCase(n, xmt::kHeaderSuffix))
                return Status::invalidArgument(
                    "This transmission is of " +
                    n.substr(0, n.size() - std::string(xmt::kHeaderSuffix).size()) + ", not of " + root +
                    ".");
        return Status::notFound(root + xmt::kHeaderSuffix + xmt::kNoFile);
    }
    Bytes hb;
    if (Status s = fileio::readWhole(header, hb); !s)
        return s;
    // The size is checked before decoding, because decodeXmtHeader reads 8 bytes unconditionally.
    if (hb.size() != xmt::kHeaderSize)
        return damaged(header.filename().string(), std::to_string(hb.size()) + " bytes instead of 8");
    float from = 0, to = 0;
    decodeXmtHeader(hb, from, to);
    // The interval must lie inside the receiving well; otherwise the user is asked to extend it.
    if (!intervalInsideWell(from, to, session.top(), session.bottom()))
        return Status::invalidArgument(extendMessage(from, to, session.kindWord));
    plan.interval = xmtInterval(from, to, session.top(), session.step);
    const std::size_t steps = static_cast<std::size_t>(plan.interval.steps);

    Bytes received, rlitho, reng;
    const std::string suffixes[] = {xmt::kRecordsSuffix, xmt::kLithoSuffix, xmt::kEngSuffix};
    Bytes* targets[] = {&received, &rlitho, &reng};
    // The records, lithology and engineering files are all required; the first missing one is
    // named.
    for (int i = 0; i < 3; ++i) {
        const std::filesystem::path p = recvDir / (root + suffixes[i]);
        if (!fileio::exists(p))
            return Status::notFound(root + suffixes[i] + xmt::kNoFileCap);
        if (Status s = fileio::readWhole(p, *targets[i]); !s)
            return s;
    }
    const std::string recordsName = root + xmt::kRecordsSuffix;
    // The records file must hold exactly one record per step of the interval.
    if (received.size() != steps * DepthRecord::kSize)
        return damaged(recordsName, "it holds " + std::to_string(received.size() / DepthRecord::kSize) +
                                        " records for an interval of " + std::to_string(steps) +
                                        " steps of this well");
    // The received texts are wrapped so their links can be checked and read by record number.
    TextTable<LithoTextRecord> inLitho(rlitho);
    TextTable<EngTextRecord> inEng(reng);

    // The well's side: its records and both text files, whole. The records outside the interval
    // are read only to see which texts they still show.
    Bytes data;
    if (Status s = readOptionalWhole(session.dataPath, data); !s)
        return s;
    // The interval covers steps first through last inclusive; from 1010 to 1012 in the example
    // above, that is steps 20 through 24.
    const std::int64_t first = plan.interval.firstStep, last = first + plan.interval.steps - 1;
    plan.records.resize(steps);
    for (std::size_t i = 0; i < steps; ++i)
        plan.records[i] = maintain::recordAt(data, first + static_cast<std::int64_t>(i));
    // Links from steps outside the interval are gathered before the data buffer is released.
    const maintain::TextLinks outside = maintain::linksOutside(data, first, last);
    data = Bytes();
    if (Status s = readOptionalWhole(session.file(".ltxt"), plan.litho); !s)
        return s;
    if (Status s = readOptionalWhole(session.file(".etxt"), plan.eng); !s)
        return s;
    // These tables edit plan.litho and plan.eng in place, so their changes are what applyReceive
    // writes.
    TextTable<LithoTextRecord> litho(plan.litho);
    TextTable<EngTextRecord> eng(plan.eng);

    // Every link of the transmission must point at a transmitted text.
    std::vector<DepthRecord> incoming(steps);
    for (std::size_t i = 0; i < steps; ++i) {
        incoming[i] = DepthRecord::decode(received.data() + i * DepthRecord::kSize);
        const DepthRecord& r = incoming[i];
        // A link of 0 or less means no text and passes this check; such links are zeroed in the
        // second pass.
        if (r.LithoTextRecNo > inLitho.count())
            return damaged(root + xmt::kLithoSuffix,
                           "record " + std::to_string(r.LithoTextRecNo) + " is missing");
        for (std::int16_t link : r.EngTextRecNo)
            if (link > inEng.count())
                return damaged(root + xmt::kEngSuffix, "record " + std::to_string(link) + " is missing");
    }

    // Curves of the receiving well's slots; a missing transmission skips its curve.
    for (const std::string& slotExt : session.curveExtensions) {
        // Blank slot extensions are skipped. A slot whose curve file was not transmitted is listed
        // in missingCurves instead of failing.
        const std::string ext = CleanText(slotExt);
        if (ext.empty())
            continue;
        const std::string name = root + ext + xmt::kRecordsSuffix;
        const std::filesystem::path p = findWithSuffix(recvDir / root, ext + xmt::kRecordsSuffix);
        if (!fileio::exists(p)) {
            plan.missingCurves.push_back(name);
            continue;
        }
        Bytes b;
        if (Status s = fileio::readWhole(p, b); !s)
            return s;
        // The curve file must cover every step; any bytes beyond that are ignored.
        if (b.size() < steps * kCurveStepBytes)
            return damaged(name, "it holds " + std::to_string(b.size() / kCurveStepBytes) + " steps of " +
                                     std::to_string(steps));
        const std::filesystem::path target = session.file(ext);
        if (std::any_of(plan.curves.begin(), plan.curves.end(),
                        [&](const XmtReceivePlan::Curve& c) { return c.file == target; }))
            continue; // two slots of one curve: its file is written once
        // Only the first steps × kSamplesPerStep floats of the file are read.
        XmtReceivePlan::Curve c{target, std::vector<float>(steps * kSamplesPerStep)};
        for (std::size_t k = 0; k < c.samples.size(); ++k)
            c.samples[k] = getF32(b.data() + 4 * k);
        plan.curves.push_back(std::move(c));
    }

    // First pass: the texts the interval links to in the well are freed, the links cleared. A
    // text that a step outside the interval still shows stays in use.
    for (DepthRecord& r : plan.records) {
        // A text still shown by a step outside the interval stays in use, since freeing it would
        // blank that step.
        if (r.LithoTextRecNo > 0 && !outside.litho.count(r.LithoTextRecNo))
            plan.lithoChanged |= litho.free(r.LithoTextRecNo);
        for (std::int16_t link : r.EngTextRecNo)
            if (link > 0 && !outside.eng.count(link))
                plan.engChanged |= eng.free(link);
    }
    // Second pass: each received text into the first free record of the well's file.
    constexpr std::int64_t kMaxLink = std::numeric_limits<std::int16_t>::max();
    // The cursors move only forward, and the maps make steps that share a received text share one
    // placed record. Example: well texts 1 in use, 2 free, 3 in use, and steps linking 3, 3, 5.
    // Received 3 goes to record 2, the second step reuses record 2, and received 5 finds 3 in use,
    // so it is appended as record 4.
    std::int64_t lithoCursor = 1, engCursor = 1;
    std::map<std::int16_t, std::int16_t> lithoMap, engMap;
    for (std::size_t i = 0; i < steps; ++i) {
        DepthRecord r = incoming[i];
        if (r.LithoTextRecNo > 0) {
            auto it = lithoMap.find(r.LithoTextRecNo);
            if (it == lithoMap.end()) {
                std::int64_t m = litho.firstFree(lithoCursor);
                // Links are stored as int16, so a text placed beyond record 32767 could not be
                // linked and the file counts as full.
                if (m > kMaxLink)
                    return Status::invalidArgument("The well's lithology description file is full.");
                LithoTextRecord t = inLitho.get(r.LithoTextRecNo);
                t.InUse = -1;
                litho.put(m, t);
                plan.lithoChanged = true;
                plan.lithoPlaced.push_back(m);
                lithoCursor = m + 1; // a blank text placed here still reads as free
                it = lithoMap.emplace(r.LithoTextRecNo, static_cast<std::int16_t>(m)).first;
            }
            r.LithoTextRecNo = it->second;
        } else {
            // Negative links become 0, meaning no text.
            r.LithoTextRecNo = 0;
        }
        for (std::int16_t& link : r.EngTextRecNo) {
            // Engineering links follow the same placement as the lithology link, one slot at a
            // time.
            if (link <= 0) {
                link = 0;
                continue;
            }
            auto it = engMap.find(link);
            if (it == engMap.end()) {
                std::int64_t m = eng.firstFree(engCursor);
                if (m > kMaxLink)
                    return Status::invalidArgument("The well's engineering text file is full.");
                EngTextRecord t = inEng.get(link);
                t.InUse = -1;
                eng.put(m, t);
                plan.engChanged = true;
                plan.engPlaced.push_back(m);
                engCursor = m + 1;
                it = engMap.emplace(link, static_cast<std::int16_t>(m)).first;
            }
            link = it->second;
        }
        plan.records[i] = r;
    }
    return Status::success();
}

// Every change goes into one FileSetRewrite. Text files are replaced only when changed, while the
// interval's records and each curve block are patched in place; nothing takes effect before
// commit.
Status applyReceive(const WellSession& session, const XmtReceivePlan& plan) {
    FileSetRewrite rewrite(session.dataPath);
    if (plan.lithoChanged)
        rewrite.replace(session.file(".ltxt"), plan.litho);
    if (plan.engChanged)
        rewrite.replace(session.file(".etxt"), plan.eng);
    Bytes records(plan.records.size() * DepthRecord::kSize);
    for (std::size_t i = 0; i < plan.records.size(); ++i)
        plan.records[i].encode(records.data() + i * DepthRecord::kSize);
    const auto firstStep = static_cast<std::uint64_t>(plan.interval.firstStep);
    // The records land at byte firstStep × DepthRecord::kSize: with firstStep 20, that is twenty
    // records into the data file.
    rewrite.patch(session.dataPath, firstStep * DepthRecord::kSize, std::move(records));
    for (const auto& c : plan.curves) {
        Bytes block(c.samples.size() * 4);
        for (std::size_t k = 0; k < c.samples.size(); ++k)
            putF32(block.data() + 4 * k, c.samples[k]);
        // Each curve block is placed at the same first step, measured in curve-step bytes.
        rewrite.patch(c.file, firstStep * kCurveStepBytes, std::move(block));
    }
    return rewrite.commit();
}

Status receiveTransmission(const WellSession& session, const std::filesystem::path& recvDir,
                           XmtReceivePlan& plan) {
    // The plan is made from the files as they are once an interrupted rewrite has been completed.
    if (Status s = finishInterruptedRewrite(session.dataPath); !s)
        return s;
    // plan is an output: whatever prepareReceive filled, such as missingCurves, stays with the
    // caller, even when applying fails.
    if (Status s = prepareReceive(session, recvDir, plan); !s)
        return s;
    return applyReceive(session, plan);
}

// The list holds all ".AM" reports first, then all ".PM" reports, each in sorted name order,
// followed by only the first samples file. Example: a.AM.xmt, b.PM.xls.xmt and c.AM.xls.xmt come
// out as a (text), c (spreadsheet), b (spreadsheet).
std::vector<ReceivedPrintout> receivedPrintouts(const std::filesystem::path& recvDir) {
    std::vector<std::string> names;
    listXmtFiles(currentFileSystem(), recvDir, names);
    std::vector<ReceivedPrintout> out;
    for (const char* half : {".AM", ".PM"}) {
        for (const std::string& n : names) {
            if (endsWithIgnoringCase(n, std::string(half) + ".xls.xmt"))
                out.push_back({recvDir / n, true});
            else if (endsWithIgnoringCase(n, std::string(half) + ".xmt"))
                out.push_back({recvDir / n, false});
        }
    }
    for (const std::string& n : names) {
        if (endsWithIgnoringCase(n, xmt::kSamplesSuffix)) {
            out.push_back({recvDir / n, false});
            break;
        }
    }
    return out;
}

// Lines are split on LF, with one trailing CR dropped, and each is converted from ANSI to UTF-8.
Status readTextLines(const std::filesystem::path& file, std::vector<std::string>& lines) {
    lines.clear();
    Bytes b;
    if (Status s = fileio::readWhole(file, b); !s)
        return s;
    std::string text(b.begin(), b.end()), line;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(ansi::toUtf8(line));
            line.clear();
        } else {
            line += c;
        }
    }
    // A final line with no newline is still kept, while a trailing newline adds no empty line.
    if (!line.empty())
        lines.push_back(ansi::toUtf8(line));
    return Status::success();
}

} // namespace zel
