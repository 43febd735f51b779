// A program directory of a test's own. The program writes into its program directory (the
// folders "send" and "recv", the dictionary, the chosen printer and its settings, the settings
// file, wells saved or restored there), so tests that share the build's one directory meet each
// other when they run at the same time. This is a fresh temporary folder holding a copy of the
// installation files only, removed with the object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zel::testing {

class ProgramDirCopy {
  public:
    // Copies the installation files of `installed` (the build's program directory): the pictures
    // (".bmp"), the dictionary (".dic"), the log-type lists (".txt", not "DefaultPrinter.txt"),
    // the office script (".py") and the folders "Blanks" and "ClientLogos". Executables and what a
    // run leaves behind are not copied.
    explicit ProgramDirCopy(const std::filesystem::path& installed) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "zel-program-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a program directory under " +
                                     fs::temp_directory_path().string());
        path_ = pattern;
        for (const fs::directory_entry& e : fs::directory_iterator(installed)) {
            const std::string name = e.path().filename().string();
            const std::string ext = e.path().extension().string();
            if (e.is_directory() && (name == "Blanks" || name == "ClientLogos"))
                fs::copy(e.path(), path_ / name, fs::copy_options::recursive);
            else if (e.is_regular_file() && (ext == ".bmp" || ext == ".dic" || ext == ".py" ||
                                             (ext == ".txt" && name != "DefaultPrinter.txt")))
                fs::copy_file(e.path(), path_ / name);
        }
    }
    ~ProgramDirCopy() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ProgramDirCopy(const ProgramDirCopy&) = delete;
    ProgramDirCopy& operator=(const ProgramDirCopy&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace zel::testing
