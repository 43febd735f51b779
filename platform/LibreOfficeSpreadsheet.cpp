/*
 * Drives the spreadsheet through a python helper process and a line protocol. attach builds a
 * fixed argument list from the options, checks or replaces the profile folder, starts the helper
 * and sends "connect". Every other call sends one JSON array line through command and maps the
 * one-line answer to a Status. The helper and any fresh profile belong to the object: the
 * destructor sends "quit" and removes the profile. Calls made before a successful attach fail with
 * an IOError.
 */
#include "platform/LibreOfficeSpreadsheet.h"

#include <cstdlib>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "platform/Json.h"
#include "platform/PrivateFolder.h"

namespace zel {
namespace {

// Builds an unclosed array prefix such as ["set",3,4. Callers append any value and the closing
// bracket. name is inserted unquoted, so only fixed literals are passed.
std::string cellCommand(const char* name, int row, int column) {
    return std::string("[\"") + name + "\"," + std::to_string(row) + "," + std::to_string(column);
}

} // namespace

LibreOfficeOptions desktopOfficeOptions(const std::filesystem::path& programDir) {
    LibreOfficeOptions o;
    o.script = programDir / "zel-office.py";
    // The user id in the pipe name keeps one user's instance apart from another's.
    o.pipe = "zel-office-" + std::to_string(::getuid());
    return o;
}

LibreOfficeOptions batchOfficeOptions(const std::filesystem::path& programDir, const std::string& pipe) {
    LibreOfficeOptions o;
    o.script = programDir / "zel-office.py";
    // An empty pipe selects a per-user batch pipe, distinct from the desktop one.
    o.pipe = pipe.empty() ? "zel-office-batch-" + std::to_string(::getuid()) : pipe;
    o.headless = true;
    std::error_code ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    // If the temporary directory cannot be determined, /tmp is used.
    if (ec)
        tmp = "/tmp";
    o.profile = tmp / ("zel-office-profile-" + std::to_string(::getuid()));
    o.terminateStarted = true;
    return o;
}

// /usr/bin/python3 is tried first. Then each PATH entry is tried in order, skipping empty entries;
// a missing PATH behaves like an empty one.
std::filesystem::path findOfficePython() {
    if (::access("/usr/bin/python3", X_OK) == 0)
        return "/usr/bin/python3";
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty())
            continue;
        std::filesystem::path p = std::filesystem::path(dir) / "python3";
        if (::access(p.c_str(), X_OK) == 0)
            return p;
    }
    return {};
}

LibreOfficeSpreadsheet::~LibreOfficeSpreadsheet() {
    if (helper_) {
        // The helper is asked to quit, with up to 30 s for an answer; the answer is not checked
        // before finish is called.
        command("[\"quit\"]", 30000);
        helper_->finish(5000);
    }
    // Only a profile this object made is removed; a configured profile is left alone.
    if (!freshProfile_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(freshProfile_, ec);
    }
}

// Writes one line and waits up to timeoutMs for one answer line. "ok" means success.
Status LibreOfficeSpreadsheet::command(const std::string& json, int timeoutMs) {
    if (!helper_)
        return Status::ioError("LibreOffice Calc is not attached");
    if (Status s = helper_->writeLine(json); !s)
        return s;
    std::string answer;
    if (Status s = helper_->readLine(answer, timeoutMs); !s)
        return s;
    if (answer == "ok")
        return Status::success();
    // error<TAB>kind<TAB>text
    std::string kind, text = answer;
    // Example: "error\tmissing\tno such sheet" gives kind "missing" and text "no such sheet",
    // hence NotFound. "error\tmissing" with no second tab gives empty text. Any answer not
    // starting with "error\t" becomes an IOError carrying the whole answer.
    if (answer.rfind("error\t", 0) == 0) {
        std::size_t tab = answer.find('\t', 6);
        kind = answer.substr(6, tab == std::string::npos ? std::string::npos : tab - 6);
        text = tab == std::string::npos ? std::string() : answer.substr(tab + 1);
    }
    if (kind == "missing")
        return Status::notFound(text);
    return Status::ioError(text);
}

Status LibreOfficeSpreadsheet::attach() {
    // A second attach on an attached object does nothing.
    if (helper_)
        return Status::success();
    if (!std::filesystem::exists(options_.script))
        return Status::notFound("the helper " + options_.script.string() + " is missing");
    std::filesystem::path python = options_.python.empty() ? findOfficePython() : options_.python;
    if (python.empty())
        return Status::notFound("python3 is not installed");
    std::vector<std::string> argv = {python.string(), options_.script.string(),
                                     "--pipe",        options_.pipe,
                                     "--timeout",     std::to_string(options_.startSeconds)};
    if (options_.headless)
        argv.push_back("--headless");
    if (!options_.profile.empty()) {
        // Later attempts on the same object reuse the fresh folder made on the first one instead
        // of making another.
        std::filesystem::path profile = options_.profile;
        // A profile another user could have planted or can change is never used: its macro
        // settings and start-up events would run in the instance. A fresh one serves instead.
        if (Status s = ensurePrivateFolder(profile); !s) {
            if (freshProfile_.empty())
                if (Status f = makeFreshPrivateFolder(profile.parent_path(),
                                                      profile.filename().string() + "-", freshProfile_);
                    !f)
                    return Status::ioError(s.message() + "\n" + f.message());
            profile = freshProfile_;
        }
        argv.push_back("--profile");
        argv.push_back(profile.string());
    }
    if (options_.terminateStarted)
        argv.push_back("--terminate-started");
    auto helper = std::make_unique<ChildProcess>();
    if (Status s = helper->start(argv); !s)
        return Status::notFound(s.message());
    helper_ = std::move(helper);
    // The connect answer may take the whole start time plus 10 s: with the default 90 s, that is
    // 100000 ms.
    Status s = command("[\"connect\"]", (options_.startSeconds + 10) * 1000);
    if (!s) {
        // The unconnected helper is dropped, so a later attach starts afresh.
        helper_->finish(2000);
        helper_.reset();
        return Status::notFound(s.message());
    }
    return s;
}

Status LibreOfficeSpreadsheet::open(const std::filesystem::path& workbook) {
    // The path is sent absolute and JSON-quoted, so spaces, quotes and control characters reach
    // the helper as data.
    return command("[\"open\"," + json::quote(std::filesystem::absolute(workbook).string()) + "]");
}

Status LibreOfficeSpreadsheet::setCell(int row, int column, const std::string& text) {
    return command(cellCommand("set", row, column) + "," + json::quote(text) + "]");
}

Status LibreOfficeSpreadsheet::goTo(int row, int column) {
    return command(cellCommand("goto", row, column) + "]");
}

Status LibreOfficeSpreadsheet::show() {
    return command("[\"show\"]");
}

Status LibreOfficeSpreadsheet::save() {
    return command("[\"save\"]");
}

Status LibreOfficeSpreadsheet::close() {
    return command("[\"close\"]");
}

void LibreOfficeSpreadsheet::release() {
    // The answer is ignored, and nothing is sent when no helper is attached.
    if (helper_)
        command("[\"release\"]");
}

Status LibreOfficeSpreadsheet::print(const std::filesystem::path& workbook) {
    // Printing gets 120 s, twice the default answer time.
    return command("[\"print\"," + json::quote(std::filesystem::absolute(workbook).string()) + "]", 120000);
}

} // namespace zel
