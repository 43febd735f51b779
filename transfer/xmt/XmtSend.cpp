/*
 * Cuts a depth interval of the open well into transmission files and packs them. writeTransmission
 * reads the interval's depth records, copies the description and engineering texts they link to
 * with renumbered links, and writes them with the curve slices and the sample file into the send
 * folder. reportsOfDate and addReports copy a day's reports beside them under the names
 * transmittedReportName gives. StoreXMT archives whatever ".xmt" files the folder then holds. The
 * well's own files are only read.
 */
#include "transfer/xmt/XmtSend.h"

#include <map>

#include "platform/FileSystem.h"
#include "session/numbers/Rounding.h"
#include "transfer/xmt/XmtFiles.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellRules.h"

namespace zel {

Status writeTransmission(const WellSession& session, double fromTyped, double toTyped,
                         const std::filesystem::path& sendDir, XmtSendResult& result) {
    // Cleared first, so a refused or failed call never hands back counts or file names from an
    // earlier call.
    result = {};
    const double from = roundHundredths(fromTyped), to = roundHundredths(toTyped);
    // Rounding comes before the checks, so the interval tested is the one the header records; the
    // !(to > from) test also refuses equal depths.
    if (!intervalInsideWell(from, to, session.top(), session.bottom()) || !(to > from))
        return Status::invalidArgument(xmt::kBadRange);
    const XmtInterval iv = xmtInterval(from, to, session.top(), session.step);
    const std::string root = xmtRoot(session);

    std::vector<DepthRecord> records;
    // Records are read from number firstStep + 1, while curve samples below start at offset
    // firstStep * kSamplesPerStep; both reads cover iv.steps steps.
    if (Status s =
            readDepthRecords(session.dataPath, iv.firstStep + 1, static_cast<std::size_t>(iv.steps), records);
        !s)
        return s;
    const std::filesystem::path ltxt = session.file(".ltxt"), etxt = session.file(".etxt");
    Bytes litho, eng, out(records.size() * DepthRecord::kSize);
    std::map<std::int64_t, std::int16_t> lithoNumbers; // well record -> transmitted record
    for (std::size_t i = 0; i < records.size(); ++i) {
        // A copy: renumbered links go only into the encoded output, and records keeps the well's
        // own numbers.
        DepthRecord r = records[i];
        if (r.LithoTextRecNo > 0) {
            // Descriptions are shared, so a well record met again reuses its first number. For
            // links 7, 3, 7 the transmitted links are 1, 2, 1, and the description file holds
            // record 7 then record 3.
            auto [it, added] = lithoNumbers.emplace(r.LithoTextRecNo, 0);
            if (added) {
                LithoTextRecord t;
                if (Status s = readLithoText(ltxt, r.LithoTextRecNo, t); !s)
                    return s;
                // The map's size right after the insertion is the next number counting from 1, and
                // the text is appended at that same position, so number n is the nth record of the
                // file.
                it->second = static_cast<std::int16_t>(lithoNumbers.size());
                litho.resize(litho.size() + LithoTextRecord::kSize);
                t.encode(litho.data() + litho.size() - LithoTextRecord::kSize);
            }
            r.LithoTextRecNo = it->second;
        }
        // Engineering links are not shared: each positive link appends its own copy and takes the
        // new count, so two links to well record 5 become 1 and 2. A link of zero or less is left
        // unchanged.
        for (std::int16_t& link : r.EngTextRecNo) {
            if (link <= 0)
                continue;
            EngTextRecord t;
            if (Status s = readEngText(etxt, link, t); !s)
                return s;
            eng.resize(eng.size() + EngTextRecord::kSize);
            t.encode(eng.data() + eng.size() - EngTextRecord::kSize);
            link = static_cast<std::int16_t>(eng.size() / EngTextRecord::kSize);
        }
        r.encode(out.data() + i * DepthRecord::kSize);
    }
    result.steps = iv.steps;
    result.lithoTexts = static_cast<std::int64_t>(lithoNumbers.size());
    result.engTexts = static_cast<std::int64_t>(eng.size() / EngTextRecord::kSize);

    if (Status s = currentFileSystem().createDirectories(sendDir); !s)
        return s;
    // A name joins result.files only after its write succeeded, so after a later failure the list
    // still shows which files were left in sendDir.
    auto write = [&](const std::string& name, const Bytes& b) {
        Status s = fileio::writeWhole(sendDir / name, b);
        if (s)
            result.files.push_back(name);
        return s;
    };
    if (Status s = write(root + xmt::kHeaderSuffix,
                         encodeXmtHeader(static_cast<float>(from), static_cast<float>(to)));
        !s)
        return s;
    if (Status s = write(root + xmt::kRecordsSuffix, out); !s)
        return s;
    if (Status s = write(root + xmt::kLithoSuffix, litho); !s)
        return s;
    if (Status s = write(root + xmt::kEngSuffix, eng); !s)
        return s;

    for (const std::string& slotExt : session.curveExtensions) {
        const std::string ext = CleanText(slotExt);
        if (ext.empty())
            continue;
        std::vector<float> samples;
        if (Status s = readCurveSamples(session.file(ext), iv.firstStep * kSamplesPerStep,
                                        static_cast<std::size_t>(iv.steps) * kSamplesPerStep, samples);
            !s)
            return s;
        // Four bytes per sample through putF32, in the order read, giving steps * kSamplesPerStep
        // * 4 bytes per curve file.
        Bytes b(samples.size() * 4);
        for (std::size_t k = 0; k < samples.size(); ++k)
            putF32(b.data() + 4 * k, samples[k]);
        if (Status s = write(root + ext + xmt::kRecordsSuffix, b); !s)
            return s;
    }

    const std::filesystem::path spl1 = session.file(".SPL1");
    if (fileio::exists(spl1)) {
        Bytes b;
        if (Status s = fileio::readWhole(spl1, b); !s)
            return s;
        if (Status s = write(root + xmt::kSamplesSuffix, b); !s)
            return s;
    }
    return Status::success();
}

std::vector<std::filesystem::path> reportsOfDate(const std::filesystem::path& records, const DateBoxes& date,
                                                 bool pm) {
    const std::string half = pm ? ".PM" : ".AM";
    std::vector<std::filesystem::path> found;
    // Result order is fax spreadsheet, hub spreadsheet, then the text report; only existing files
    // are listed, so it may be empty.
    for (const char* type : {".fax", ".hub"}) {
        std::filesystem::path p = records / (dateText(date) + type + half + ".xls");
        if (fileio::exists(p))
            found.push_back(p);
    }
    std::filesystem::path text = records / (dateText(date) + half);
    if (fileio::exists(text))
        found.push_back(text);
    return found;
}

std::string transmittedReportName(const std::filesystem::path& report) {
    std::string name = report.filename().string();
    // The test ignores case: "3-5-2004.hub.PM.xls" becomes "3-5-2004.hub.PM.xls.xmt", while
    // "3-5-2004.PM" becomes "3-5-2004.PM.XMT".
    if (endsWithIgnoringCase(name, ".xls"))
        return name + ".xmt";
    return name + ".XMT";
}

AddReportOutcome addReports(const std::filesystem::path& records, const std::filesystem::path& sendDir,
                            const DateBoxes& date, bool pm, UserGateway& gateway,
                            const std::function<void()>& createReport) {
    if (!dateBoxesValid(date)) {
        gateway.message(kNotADate + dateText(date), Icon::Warning);
        return AddReportOutcome::Failed;
    }
    std::vector<std::filesystem::path> reports = reportsOfDate(records, date, pm);
    // Each Yes runs createReport when one is given and looks again, so the question repeats until
    // a report exists or the answer is not Yes.
    while (reports.empty()) {
        if (gateway.ask(xmt::kNoReport, Buttons::YesNo) != Answer::Yes)
            return AddReportOutcome::Declined;
        if (createReport)
            createReport();
        reports = reportsOfDate(records, date, pm);
    }
    if (Status s = currentFileSystem().createDirectories(sendDir); !s) {
        gateway.message(s.message() + "\n" + xmt::kAddError, Icon::Critical);
        return AddReportOutcome::Failed;
    }
    for (const auto& report : reports) {
        const std::filesystem::path target = sendDir / transmittedReportName(report);
        // Declining stops at this report; reports earlier in the list are already copied and stay
        // in sendDir.
        if (fileio::exists(target) && gateway.ask(xmt::kOverwriteTarget, Buttons::YesNo) != Answer::Yes)
            return AddReportOutcome::Declined;
        if (Status s = copyFileWhole(report, target); !s) {
            gateway.message(s.message() + "\n" + xmt::kAddError, Icon::Critical);
            return AddReportOutcome::Failed;
        }
    }
    return AddReportOutcome::Added;
}

Status StoreXMT(const std::filesystem::path& sendDir, const std::filesystem::path& archivePath,
                Archiver& archiver, const std::string& password, ArchiveEncryption encryption,
                ProgressSink* progress) {
    std::vector<std::string> names;
    // A listing failure skips the archiver but still reaches the ioError below, so both kinds of
    // failure end with the program's write text.
    Status s = listXmtFiles(currentFileSystem(), sendDir, names);
    std::vector<ArchiveItem> items;
    // Each file goes into the archive under its bare name.
    for (const std::string& n : names)
        items.push_back({sendDir / n, n});
    if (s)
        s = archiver.create(archivePath, items, password, encryption, progress);
    if (s)
        return s;
    return Status::ioError(s.message() + "\n" + xmt::kWriteError);
}

} // namespace zel
