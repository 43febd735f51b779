// File and folder choosers. Texts and paths are UTF-8; nothing returned means cancelled.
#pragma once

#include <optional>
#include <string>

namespace zel {

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // filter in the form "LAS files (*.las *.LAS);;All files (*)"
    virtual std::optional<std::string> openFile(const std::string& caption, const std::string& startDir,
                                                const std::string& filter) = 0;
    virtual std::optional<std::string> saveFile(const std::string& caption, const std::string& startDir,
                                                const std::string& filter) = 0;
    virtual std::optional<std::string> chooseFolder(const std::string& caption,
                                                    const std::string& startDir) = 0;
};

} // namespace zel
