// The installation's settings in the program directory's settings file "zel.ini", through
// QSettings (Qt Core only, so zelcli uses it too). The file is created readable and writable by
// its owner only (0600) before anything is written to it, and kept so after every write, as it
// holds the archive password in the clear.
#pragma once

#include <filesystem>

#include "platform/Settings.h"

namespace zel {

class SettingsFile final : public InstallationSettings {
  public:
    static constexpr const char* kFileName = "zel.ini";

    explicit SettingsFile(std::filesystem::path programDir);

    const std::filesystem::path& path() const { return path_; }

    std::string viewerPassword() const override;
    std::optional<std::string> archivePassword() const override;
    Status setArchivePassword(const std::string& password) override;
    bool traditionalEncryption() const override;
    Status setTraditionalEncryption(bool on) override;

  private:
    Status write(const char* key, const std::string* text, const bool* flag);

    std::filesystem::path path_;
};

} // namespace zel
