// "Receive .XMT": a transmission archive extracted into the "recv" folder and its interval
// written into the open well. Everything is read and checked before the well is touched, so a
// transmission that is refused changes nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Archive.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Settings.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "transfer/xmt/XmtFiles.h"
#include "wellstore/Coding.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/WellSession.h"

namespace zel {

// LoadXMT: extracts the archive safely into a fresh folder, then moves its ".xmt" files into
// recvDir. The ".xmt" files of an older transmission are removed first, so that none of them is
// taken for part of this one. `fs` is the file layer of the archive and of recvDir; the archiver
// works on the same.
Status LoadXMT(FileSystem& fs, const std::filesystem::path& archivePath, const std::filesystem::path& recvDir,
               Archiver& archiver, const std::string& password);

// LoadXMT with the installation's archive password: the stored one, else one the user types once.
// A typed password is stored only after it has opened the archive, so that a slip is not kept
// for every later receive and backup. `busy` shows the extraction as long work.
Status LoadXMT(FileSystem& fs, const std::filesystem::path& archivePath, const std::filesystem::path& recvDir,
               Archiver& archiver, InstallationSettings& settings, UserGateway& gateway,
               ProgressSink* busy = nullptr);

// What receiving will write, worked out in memory.
struct XmtReceivePlan {
    XmtInterval interval;
    std::vector<DepthRecord> records; // the interval's records, links pointing into the well's files
    Bytes litho, eng;                 // the well's whole text files after the receive
    bool lithoChanged = false, engChanged = false;
    struct Curve {
        std::filesystem::path file;
        std::vector<float> samples;
    };
    std::vector<Curve> curves;
    std::vector<std::string> missingCurves;           // curve transmissions not found (skipped)
    std::vector<std::int64_t> lithoPlaced, engPlaced; // well records the received texts went to
};

// Reads and checks the transmission in recvDir against the well: the header file, the interval
// inside the well, the record and text files present, their sizes matching the interval, every
// text link pointing at a transmitted record, and each curve transmission long enough. Then
// frees the texts the interval linked to (those a step outside it still shows stay in use) and
// places the received texts in the first free records, each past the one placed before it.
Status prepareReceive(const WellSession& session, const std::filesystem::path& recvDir, XmtReceivePlan& plan);

// Writes the plan into the well as one rewrite of its file set (wellstore/FileSetRewrite.h): the
// text files, the interval's records and the curve blocks change together, so that a failure or
// a crash at any point leaves the well as it was or as received, never part of the interval.
Status applyReceive(const WellSession& session, const XmtReceivePlan& plan);

// prepareReceive, then applyReceive when everything was found in order.
Status receiveTransmission(const WellSession& session, const std::filesystem::path& recvDir,
                           XmtReceivePlan& plan);

// The received reports in print order: the morning reports, the evening reports, then the first
// expanded sample file. Spreadsheet reports are printed by the spreadsheet program, the others as
// text lines.
struct ReceivedPrintout {
    std::filesystem::path file;
    bool spreadsheet = false;
};
std::vector<ReceivedPrintout> receivedPrintouts(const std::filesystem::path& recvDir);

// The lines of a text file written in the ANSI code page, as UTF-8, without their line ends.
Status readTextLines(const std::filesystem::path& file, std::vector<std::string>& lines);

} // namespace zel
