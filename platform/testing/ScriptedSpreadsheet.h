// A spreadsheet for tests: records every call, keeps the cells set, and fails the calls a test
// names.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Spreadsheet.h"

namespace zel::testing {

// Each method logs its call first, then looks up the call's short name in failing. A failed call
// is therefore still in calls but changes no state, apart from opened.
class ScriptedSpreadsheet : public Spreadsheet {
  public:
    std::vector<std::string> calls;                   // "attach", "open PATH", "set 7 2 TEXT", ...
    std::map<std::pair<int, int>, std::string> cells; // of the open workbook
    std::filesystem::path opened;
    std::set<std::string> failing; // names of calls that fail ("attach" fails as a missing program)
    bool shown = false, saved = false, closed = false, released = false;
    std::vector<std::filesystem::path> printed;

    Status attach() override { return call("attach", "attach"); }
    Status open(const std::filesystem::path& p) override {
        // opened is set before the failure check, so it holds the path even when open fails.
        opened = p;
        return call("open", "open " + p.string());
    }
    Status setCell(int row, int column, const std::string& text) override {
        Status s = call("set", "set " + std::to_string(row) + " " + std::to_string(column) + " " + text);
        // Only a successful set changes cells. A later set of the same cell replaces the text.
        if (s)
            cells[{row, column}] = text;
        return s;
    }
    Status goTo(int row, int column) override {
        return call("goto", "goto " + std::to_string(row) + " " + std::to_string(column));
    }
    Status show() override { return flag("show", shown); }
    Status save() override { return flag("save", saved); }
    Status close() override { return flag("close", closed); }
    // release cannot fail and does not look at failing.
    void release() override {
        calls.push_back("release");
        released = true;
    }
    Status print(const std::filesystem::path& p) override {
        Status s = call("print", "print " + p.string());
        if (s)
            printed.push_back(p);
        return s;
    }

  private:
    // name selects the failure and record is what gets logged. For example, setCell(7, 2, "x")
    // logs "set 7 2 x" and fails only when "set" is in failing.
    Status call(const std::string& name, const std::string& record) {
        calls.push_back(record);
        if (!failing.count(name))
            return Status::success();
        return name == "attach" ? Status::notFound("no spreadsheet program")
                                : Status::ioError(name + " failed");
    }
    Status flag(const std::string& name, bool& f) {
        Status s = call(name, name);
        if (s)
            f = true;
        return s;
    }
};

} // namespace zel::testing
