// LibreOffice Calc as the program's spreadsheet, driven through UNO by the helper script
// "zel-office.py" of the program directory. The script is started with fixed options and gets
// every command and value as a line of data on its standard input; nothing passes a shell.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ChildProcess.h"
#include "platform/Spreadsheet.h"

namespace zel {

struct LibreOfficeOptions {
    std::filesystem::path script; // the helper script, "zel-office.py" in the program directory
    std::filesystem::path python; // the interpreter with LibreOffice's UNO bridge; empty: found
    std::string pipe;             // the private pipe an instance listens on
    bool headless = false;        // an instance started for us shows no window
    // The user profile of an instance started for us; empty: the user's. It must be private to
    // this user (platform/PrivateFolder.h): when it is not, a fresh one is made for the run.
    std::filesystem::path profile;
    bool terminateStarted = false; // an instance started for us ends when we let go of it
    int startSeconds = 90;         // how long starting an instance may take
};

// The options of the window program: a visible instance with the user's own profile, attached
// to on a pipe private to the user, left running for the user.
LibreOfficeOptions desktopOfficeOptions(const std::filesystem::path& programDir);
// The options of batch work: an unseen instance with a profile of its own (so that it never
// becomes, or ends, the user's own LibreOffice), ended when the work is done unless it was
// already running on that pipe. The profile is a folder of the temporary directory private to
// the user, kept between runs so that LibreOffice starts quickly.
LibreOfficeOptions batchOfficeOptions(const std::filesystem::path& programDir, const std::string& pipe = {});

// The Python interpreter that has LibreOffice's UNO bridge: the system's python3, else the first
// python3 on the search path; empty when there is none.
std::filesystem::path findOfficePython();

class LibreOfficeSpreadsheet final : public Spreadsheet {
  public:
    explicit LibreOfficeSpreadsheet(LibreOfficeOptions options) : options_(std::move(options)) {}
    ~LibreOfficeSpreadsheet() override;

    Status attach() override;
    Status open(const std::filesystem::path& workbook) override;
    Status setCell(int row, int column, const std::string& text) override;
    Status goTo(int row, int column) override;
    Status show() override;
    Status save() override;
    Status close() override;
    void release() override;
    Status print(const std::filesystem::path& workbook) override;

  private:
    // Sends one command (a JSON array) and reads its answer.
    Status command(const std::string& json, int timeoutMs = 60000);

    LibreOfficeOptions options_;
    std::unique_ptr<ChildProcess> helper_;
    std::filesystem::path freshProfile_; // made for this run, removed with the object
};

} // namespace zel
