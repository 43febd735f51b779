// The spreadsheet program the reports are made in: open a workbook, set cells of its active
// sheet, hand it to the user or save it, close it. The program drives LibreOffice Calc behind
// this interface; tests use a scripted one that records what was asked of it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Status.h"

namespace zel {

class Spreadsheet {
  public:
    virtual ~Spreadsheet() = default;
    // Attaches to the running spreadsheet program, or starts one. NotFound when there is no
    // program to attach to or start.
    virtual Status attach() = 0;
    // Opens a workbook; it becomes the workbook the calls below work on.
    virtual Status open(const std::filesystem::path& workbook) = 0;
    // Sets a cell of the workbook's active sheet to a text (UTF-8); rows and columns count from 1.
    virtual Status setCell(int row, int column, const std::string& text) = 0;
    // Puts the cursor on a cell of the active sheet.
    virtual Status goTo(int row, int column) = 0;
    // Shows the workbook to the user, maximized.
    virtual Status show() = 0;
    // Saves the workbook in its own format, under its own name.
    virtual Status save() = 0;
    // Closes the workbook without saving what was not saved.
    virtual Status close() = 0;
    // Lets go of the workbook; it stays open in the spreadsheet program, with the user.
    virtual void release() = 0;
    // Prints a workbook on the default printer (it is opened unseen and closed again).
    virtual Status print(const std::filesystem::path& workbook) = 0;
};

} // namespace zel
