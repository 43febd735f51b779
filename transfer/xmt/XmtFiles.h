// The files of a transmission and the steps of its interval.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel {

struct WellSession;

namespace xmt {
inline constexpr const char* kBadRange = "Please select a valid depth range";
inline constexpr const char* kFinished = "XMT Finished";
inline constexpr const char* kNoFile = " file not found";
inline constexpr const char* kNoFileCap = " File not found";
inline constexpr const char* kNoArchive = "File does not exists";
inline constexpr const char* kPrintQuestion = "Do you want to print the reports";
inline constexpr const char* kAlignPaper = "Turn on printer and align paper";
inline constexpr const char* kNoReport = "This report does not exist, do you want to create it";
inline constexpr const char* kOverwriteTarget = "This file already exists do you want to overwrite";
inline constexpr const char* kWriteError = "error creating or writing to XMT backup : ";
inline constexpr const char* kReadError = "error creating or reading from XMT backup : ";
inline constexpr const char* kAddError = "ADD REPORT error";
inline constexpr const char* kSendFolder = "send";
inline constexpr const char* kRecvFolder = "recv";

inline constexpr const char* kHeaderSuffix = ".hdr.xmt";
inline constexpr const char* kRecordsSuffix = ".xmt";
inline constexpr const char* kLithoSuffix = ".ltxt.xmt";
inline constexpr const char* kEngSuffix = ".etxt.xmt";
inline constexpr const char* kSamplesSuffix = ".SPL1.xmt";
inline constexpr std::size_t kHeaderSize = 8;
} // namespace xmt

// The file root of the open well: the file name of its data path ("abc.well").
std::string xmtRoot(const WellSession& session);

// The interval of a transmission: its depths and the well records (0-based steps) they stand for.
struct XmtInterval {
    double from = 0, to = 0;
    std::int64_t firstStep = 0; // step of the from-depth in the well
    std::int64_t steps = 0;     // depths from the from-depth while not beyond to + half a step
};
XmtInterval xmtInterval(double from, double to, double top, double step);

// Whether the interval lies inside the well: the from-depth at least the top and less than the
// bottom, the to-depth greater than the top and at most the bottom.
bool intervalInsideWell(double from, double to, double top, double bottom);

// root + ".hdr.xmt": the from-depth and the to-depth as float32.
Bytes encodeXmtHeader(float from, float to);
void decodeXmtHeader(const Bytes& b, float& from, float& to);

// The depth as the messages print it: a leading blank and the shortest decimal ("  1010", " 1012.5").
std::string messageDepth(double depth);

// "please extend database down to  T or \ncreate a well from  F to  T".
std::string extendMessage(float from, float to, const std::string& kindWord);

// Whether a file name ends with a suffix, ignoring case.
bool endsWithIgnoringCase(std::string_view name, std::string_view suffix);

// The names of the files in a folder whose names end with ".xmt" in any case, sorted.
Status listXmtFiles(FileSystem& fs, const std::filesystem::path& dir, std::vector<std::string>& names);

// Removes every ".xmt" file of a folder; a missing folder is not an error.
Status removeXmtFiles(FileSystem& fs, const std::filesystem::path& dir);

// Copies a file whole; the target is replaced atomically.
Status copyFileWhole(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zel
